<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Τροποποίηση προγράμματος αρ. </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Διαγραφή προγράμματος </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Είναι το τρέχον πρόγραμμα· δεν μπορεί να διαγραφεί!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Το πρόγραμμα %1 δεν υπάρχει στο αρχείο προγραμμάτων.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>Ο κωδικός προγράμματος πρέπει να είναι αριθμός από 01 έως %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Το πρόγραμμα %1 υπάρχει ήδη: να αντικατασταθεί με αυτό;</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Η μονάδα ελέγχου είναι σβηστή, παρακαλώ ανάψτε την!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Φόρτωση προγράμματος </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Το πρόγραμμα %1 δεν υπάρχει στο αρχείο προγραμμάτων: δεν φορτώνεται.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Το πρόγραμμα %1 δεν αποστέλλεται: ο αριθμός ενός προγράμματος είναι από 1 έως %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Το πρόγραμμα %1 δεν αποστέλλεται: το όριο %2 της Ποιότητας %3 είναι «%4», όχι αριθμός από 0 έως %5.</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Λίστα προγραμμάτων</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Επιλέξτε το πρόγραμμα</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Πλήθος προγραμμάτων</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>μέγιστο</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>ελάχιστο</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>Το μέγιστο βάρος είναι μικρότερο από το ελάχιστο</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Νέο πρόγραμμα</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Βάρη ποιότητας %1</translation>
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
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Βάρη ποιότητας %1, μέγεθος %2, %3 βάρος</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: το «%2» δεν είναι ακέραιος αριθμός.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: το «%2» δεν είναι μεταξύ 0 και %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: το «%2» δεν είναι πολλαπλάσιο του %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Φάκελος εξαγωγής AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Παράμετροι προγράμματος</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Γενικές επιλογές</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Αρχειοθέτηση</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Εκτύπωση δελτίου αποστολής</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Αποστολή στον διακομιστή εκτύπωσης</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Εκτύπωση σε γραμμάρια</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Αυτόματο τέλος παρτίδας</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Αυτόματη ανανέωση συνόλων</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Αντίγραφα δελτίου αποστολής</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Φάκελος PDF δελτίων αποστολής</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Φάκελος εξαγωγής AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Ειδοποίηση όταν επιτευχθεί όριο ποσοστού</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Όριο % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
</context>
</TS>
