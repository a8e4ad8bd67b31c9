<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Επιλέξτε ένα αρχείο στον φάκελο όπου θα αποθηκευτούν τα δεδομένα</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Άνοιγμα του αρχείου ρυθμίσεων</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Ρυθμίσεις (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (το αρχείο δεν αντικαταστάθηκε)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>Αδυναμία ανοίγματος του &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Αδυναμία εγγραφής του %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Ρύθμιση &quot;prn_font_size&quot;: το &quot;%1&quot; δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν: η ανάγνωση ήταν ελλιπής και οι αποθηκευμένες ρυθμίσεις θα χάνονταν. Διορθώστε πρώτα:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Ο κωδικός συντήρησης έγινε δεκτός, αλλά παραμένει σε απλό κείμενο στις ρυθμίσεις: δεν ήταν δυνατό να αντικατασταθεί από το αποτύπωμά του.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>ανενεργή</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>Ο αποθηκευμένος κωδικός συντήρησης είναι κατεστραμμένος: κανένας κωδικός δεν ανοίγει την εγκατάσταση. Γράψτε τον ξανά σε απλό κείμενο ως &quot;%1&quot; στις ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Το μέσο αποθήκευσης λείπει ή δεν είναι αναγνώσιμο!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>Ο φάκελος &quot;%1&quot; δεν υπάρχει: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>δεν γράφτηκε κανένα αρχείο.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Το αντίγραφο δεν έγινε, δεν γράφτηκε κανένα αρχείο: η ρύθμιση &quot;%1&quot; περιέχει αλλαγή γραμμής (ή &quot;)=&quot; στο όνομα) και δεν θα μπορούσε να επαναφερθεί.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Η αποθήκευση ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>δεν επαναφέρθηκε καμία ρύθμιση.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Η επαναφορά ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Το αντίγραφο δεν έγινε: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Η επαναφορά δεν έγινε, καμία ρύθμιση δεν άλλαξε.
&quot;%1&quot;, γραμμή %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>Το &quot;%1&quot; δεν είναι έγκυρος ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>περιέχει αλλαγή γραμμής και δεν θα μπορούσε να αποθηκευτεί ξανά</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Η επαναφορά δεν έγινε, καμία ρύθμιση δεν άλλαξε.
&quot;%1&quot; είναι μεγαλύτερο από %2 byte: δεν είναι αντίγραφο των ρυθμίσεων.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Ποιότητα1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Ποιότητα2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Ποιότητα3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Ποιότητα4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Ποιότητα5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>μεταβλητή</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 βήματα</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 βήματα</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Εγκατάσταση</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Γραμμή %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Έξοδος %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Μηχανή</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Σειριακή θύρα ελεγκτή</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Σειριακή θύρα αναγνώστη barcode</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Σειριακή θύρα σταθμού απορρίψεων</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Αριθμός γραμμών</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Αριθμός εξόδων</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Κύπελλα ανά γραμμή</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Ενεργοποίηση μαγνητών</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Φάση μηδέν encoder</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Φορά περιστροφής encoder</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Ανάγνωση αρχή/τέλος</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-βάρος</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Ποιότητα γραμμών</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Απόβαρο και τέλος δείγματος</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Τύπος απόβαρου</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Καθυστέρηση απόβαρου</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Απόσταση τέλους δείγματος</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Διάρκεια τέλους δείγματος</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>Καθυστέρηση τέλους δείγματος</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Απόσταση εξόδων</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: το &quot;%2&quot; δεν είναι έγκυρη ακέραια τιμή</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: το &quot;%2&quot; εκτός ορίων (από %3 έως %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Διάρκεια ενεργοποίησης</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Απόσταση εξόδου %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Άνοιγμα μαγνητών</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Ανάγνωση αρχή γραμμής %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Ανάγνωση τέλος γραμμής %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-βάρος γραμμής %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν, μη αποδεκτές τιμές:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Πρόσβαση ιστού</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Δημιουργία κλειδιού</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Θύρα ιστού</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Διεύθυνση ιστού</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Νέο κλειδί πρόσβασης ιστού:

%1

Το κλειδί εμφανίζεται μόνο τώρα: αντιγράψτε το και φυλάξτε το. Ισχύει μετά την &quot;Αποθήκευση&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: το &quot;%2&quot; δεν είναι έγκυρη διεύθυνση IP</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>Πιστοποιητικό HTTPS (αρχείο PEM)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>Κλειδί HTTPS (αρχείο PEM)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>Το HTTPS χρειάζεται και το πιστοποιητικό και το κλειδί, ή κανένα από τα δύο</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>ΑΠΟΒΑΡΟ/ΓΡΑΜΜΗ</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>ΑΠΟΒΑΡΟ/ΚΥΠΕΛΛΟ</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>ΑΠΟΒΑΡΟ ΠΡΟΣΑΥΞ.(%1γρ)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Κωδικός πρόσβασης συντήρησης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Είσοδος</translation>
    </message>
</context>
</TS>
