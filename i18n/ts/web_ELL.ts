<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Προβολή γραφείου</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>Ζωντανά</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Δελτία αποστολής</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Παραγωγοί</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Κατάσταση μηχανής</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Κύπελλα ανά δευτερόλεπτο</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Φραγή τροφοδοσίας</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Συναγερμός ποιότητας</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Σύνολα παρτίδας</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Γενικό σύνολο</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Απορρίψεις</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Μερίδιο %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Ενημέρωση στις</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Η σύνδεση χάθηκε: νέα προσπάθεια σύντομα</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Καμία ανάγνωση ακόμη</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Όλοι οι παραγωγοί</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Εξαγωγή της περιόδου</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Αρ. δελτίου</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Σύνολο παρτίδας kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Κανένα δελτίο στην περίοδο</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Επιστροφή στη λίστα</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Λήψη του PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Δελτίο</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Γραμμάρια</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Η ανάγνωση απέτυχε</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Δελτία της περιόδου</translation>
    </message>
</context>
</TS>
