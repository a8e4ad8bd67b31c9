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
        <translation>Ο ελεγκτής είναι σβηστός, παρακαλώ ενεργοποιήστε τον!</translation>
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
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Δεν εισήχθη κανένα πρόγραμμα από %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Προγράμματα που εισήχθησαν από %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>δεν υπάρχει στο αρχείο προγραμμάτων</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>Το πρόγραμμα %1 δεν επιλέγεται: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Πρόγραμμα σε χρήση στην επόμενη εκκίνηση: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>δεν είναι διψήφιος κωδικός από 01 έως %1</translation>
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
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Εξαγωγή προγραμμάτων</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Προγράμματα προς εγγραφή στο αρχείο:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>Το αρχείο υπερβαίνει τα %1 byte: δεν είναι αρχείο προγραμμάτων.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>Το &quot;%1&quot; δεν είναι ακέραιος αριθμός γραμμαρίων</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>Τα %1 g υπερβαίνουν το μέγιστο των %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>Τα %1 g δεν είναι πολλαπλάσιο του βήματος των %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>αναμενόταν γραμμή &quot;program&quot; ή &quot;end&quot;</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>ένα &quot;\&quot; ακολουθείται από χαρακτήρα διαφορετικό από &quot;;&quot; και &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>το αρχείο τελειώνει πριν από τη γραμμή &quot;end&quot;: είναι κομμένο</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Γραμμή %1 του αρχείου: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>η γραμμή έχει %1 πεδία αντί για %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>ο κωδικός %1 εμφανίζεται ήδη στη γραμμή %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>η περιγραφή είναι υποχρεωτική</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>η περιγραφή υπερβαίνει τους %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>αναμενόταν η γραμμή &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>το όνομα του μεγέθους %1 είναι υποχρεωτικό</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>το όνομα του μεγέθους %1 υπερβαίνει τους %2 χαρακτήρες</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>το όριο %1 είναι υποχρεωτικό</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>όριο %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>το όριο %1 (%2) είναι χαμηλότερο από το όριο %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>η γραμμή &quot;end&quot; δηλώνει %1 προγράμματα, το αρχείο περιέχει %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>τίποτα δεν μπορεί να ακολουθεί τη γραμμή &quot;end&quot;</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>Το αρχείο δεν είναι κείμενο (γραμμή %1): δεν είναι αρχείο προγραμμάτων.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>δεν είναι αρχείο προγραμμάτων (η πρώτη γραμμή πρέπει να είναι &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>έκδοση αρχείου %1, αυτό το Orv διαβάζει έως την %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>Το αρχείο %1 δεν ανοίγει: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>Το αρχείο %1 δεν διαβάζεται: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>ο κωδικός &quot;%1&quot; δεν είναι διψήφιος από 01 έως %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>το αρχείο δεν περιέχει κανένα πρόγραμμα</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>Το πρόγραμμα %1 θα απορριπτόταν κατά την ανάγνωση του αρχείου:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο: δεν αντικαθίσταται.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>ο αριθμός προγραμμάτων &quot;%1&quot; της γραμμής &quot;end&quot; δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>Το %1 δεν είναι κανονικό αρχείο: δεν διαβάζεται.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Προστέθηκαν:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Αντικαταστάθηκαν:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (τώρα: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Προγράμματα Orv (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Κανένα πρόγραμμα για εξαγωγή.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>Το πρόγραμμα %1 δεν διαβάζεται από το αρχείο: δεν γράφτηκε κανένα αρχείο.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Εξαγωγή προγραμμάτων</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Τα προγράμματα δεν εξήχθησαν: το προηγούμενο αρχείο μένει όπως ήταν.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Εισαγωγή προγραμμάτων</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Δεν εισήχθη κανένα πρόγραμμα.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Εισαγωγή αυτών των προγραμμάτων;

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Εισαγωγή αυτών των προγραμμάτων; Τα προγράμματα που αντικαθίστανται χάνονται.

%1</translation>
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
