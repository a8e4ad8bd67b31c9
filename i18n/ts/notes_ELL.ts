<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Η διαγραφή δεν είναι δυνατή: το προηγούμενο δελτίο αποστολής είναι σε εξέλιξη.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Διαγραφή του αρχείου δελτίων αποστολής; Δεν θα μπορεί να ανακτηθεί.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Το αρχείο δελτίων αποστολής διαγράφηκε!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Φόρτωση προγράμματος </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Το πρόγραμμα ΔΕΝ ΥΠΑΡΧΕΙ στο αρχείο, επιλέξτε ένα από τη λίστα.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Πλήθος προγραμμάτων</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Νέο δελτίο αποστολής αρ.</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>Το δελτίο αποστολής αποθηκεύτηκε με αριθμό %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>Το δελτίο αποστολής αρ. %1 δεν υπάρχει στο αρχείο.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Τροποποίηση δελτίου αποστολής αρ.</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>Το αρχείο προγραμμάτων είναι κενό, η επανεπεξεργασία δεν είναι δυνατή.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Διαγραφή του δελτίου αποστολής αρ. %1 (δελτίο %2, παραγωγός %3);</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: το «%2» δεν είναι ακέραιος αριθμός· το δελτίο αποστολής δεν αποθηκεύτηκε.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Σύνολο ποιότητας 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Σύνολο ποιότητας %1 μέγεθος %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Σύνολο παρτίδας</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: το «%2» δεν είναι μεταξύ 0 και %3· το δελτίο αποστολής δεν αποθηκεύτηκε.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;νέος παραγωγός&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Διαγραφή του παραγωγού %1 (%2);</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Κωδικός παραγωγού «%1»: πρέπει να είναι ακέραιος αριθμός από 1 έως %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>Ο παραγωγός %1 (%2) υπάρχει ήδη: να αντικατασταθεί με αυτόν;</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Λίστα δελτίων αποστολής</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Επιλέξτε το δελτίο αποστολής</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Πλήθος δελτίων</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Παρτίδα</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Λίστα παραγωγών</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Επιλέξτε τον παραγωγό</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Πλήθος παραγωγών</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Στοιχεία δελτίου αποστολής</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Δελτίο αποστολής αρ.:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Σημείωση:</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Σύνολο παρτίδας kg:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Πρόγραμμα</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Δελτίο αποστολής</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Σύνολο παρτίδας</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Επανυπολογισμός</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Κατανομή ανά μέγεθος</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Σύνολο</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Νέο δελτίο αποστολής</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Αριθμός:</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Ημερομηνία δελτίου</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Αλλαγή</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>κιλά</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Παρτίδα</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>γρ</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <source>Dato Produttore</source>
        <translation>Παραγωγός</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>κωδικός παραγωγού</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>όνομα παραγωγού</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
</TS>
