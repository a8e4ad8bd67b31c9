<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>LotControl</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Ο ελεγκτής είναι σβηστός, παρακαλώ ενεργοποιήστε τον!</translation>
    </message>
    <message>
        <source>I totali verranno azzerati, vuoi continuare ?</source>
        <translation>Τα σύνολα θα μηδενιστούν, θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-ΑΠΟΡΡΙΨΕΙΣ ΕΝΕΡΓΕΣ</translation>
    </message>
    <message>
        <source>richiesta totali della centralina scarti non risposta!</source>
        <translation>ο ελεγκτής απορρίψεων δεν απάντησε στο αίτημα συνόλων!</translation>
    </message>
</context>
<context>
    <name>LotLedger</name>
    <message>
        <source>Fine partita in corso: attendere la bolla della partita</source>
        <translation>Τέλος παρτίδας σε εξέλιξη: περιμένετε το δελτίο αποστολής της παρτίδας</translation>
    </message>
    <message>
        <source>Partita finita senza bolla: premere F9 per salvarla</source>
        <translation>Η παρτίδα έληξε χωρίς δελτίο αποστολής: πατήστε F9 για να αποθηκευτεί</translation>
    </message>
    <message>
        <source>totali di partita</source>
        <translation>σύνολα παρτίδας</translation>
    </message>
    <message>
        <source>totali correnti</source>
        <translation>τρέχοντα σύνολα</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Ο ελεγκτής είναι σβηστός, παρακαλώ ενεργοποιήστε τον!</translation>
    </message>
    <message>
        <source>Fine partita: i totali della partita non sono stati letti.
La bolla non è stata salvata e i totali non sono stati azzerati.
Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.</source>
        <translation>Τέλος παρτίδας: τα σύνολα της παρτίδας δεν διαβάστηκαν.
Το δελτίο αποστολής δεν αποθηκεύτηκε και τα σύνολα δεν μηδενίστηκαν.
Πατήστε F9: διαβάζει ξανά τους ίδιους μετρητές (%1), αποθηκεύει το δελτίο αποστολής και μετά τους μηδενίζει.</translation>
    </message>
    <message>
        <source>Fine partita: la bolla non è stata salvata.
%1
I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli stessi contatori (%2), salva la bolla e poi li azzera.</source>
        <translation>Τέλος παρτίδας: το δελτίο αποστολής δεν αποθηκεύτηκε.
%1
Τα σύνολα δεν μηδενίστηκαν. Αφού αρθεί η αιτία, πατήστε F9: διαβάζει ξανά τους ίδιους μετρητές (%2), αποθηκεύει το δελτίο αποστολής και μετά τους μηδενίζει.</translation>
    </message>
    <message>
        <source>Centralina scarti: fine partita non eseguita, premere F9 per riprovare</source>
        <translation>Ελεγκτής απορρίψεων: το τέλος παρτίδας δεν εκτελέστηκε, πατήστε F9 για νέα προσπάθεια</translation>
    </message>
</context>
<context>
    <name>LotPanel</name>
    <message>
        <source>Partita</source>
        <translation>Παρτίδα</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Αρ. δελτίου</translation>
    </message>
    <message>
        <source>Totale Partita kg</source>
        <translation>Σύνολο παρτίδας kg</translation>
    </message>
    <message>
        <source>Tazze</source>
        <translation>Κύπελλα</translation>
    </message>
    <message>
        <source>tazza N.</source>
        <translation>κύπελλο αρ.</translation>
    </message>
    <message>
        <source>tazze sbagliate</source>
        <translation>ελαττωματικά κύπελλα</translation>
    </message>
    <message>
        <source>lista Barcode </source>
        <translation>Λίστα γραμμωτών κωδικών </translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Fine</source>
        <translation>Έξοδος (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Lavorazione</source>
        <translation>Επεξεργασία (&amp;E)</translation>
    </message>
    <message>
        <source>Programma  (F2)</source>
        <translation>Πρόγραμμα  (F2)</translation>
    </message>
    <message>
        <source>&amp;Dati   (F3)</source>
        <translation>Στοιχεία (&amp;S)   (F3)</translation>
    </message>
    <message>
        <source>&amp;Modifica P/U  (F6)</source>
        <translation>Τροποποίηση P/U (&amp;T)  (F6)</translation>
    </message>
    <message>
        <source>&amp;Stampa   (F7)</source>
        <translation>Εκτύπωση (&amp;E)   (F7)</translation>
    </message>
    <message>
        <source>&amp;Azzeramento   (F8)</source>
        <translation>Μηδενισμός (&amp;M)   (F8)</translation>
    </message>
    <message>
        <source>&amp;Fine Lavorazione (F9)</source>
        <translation>Τέλος παρτίδας (&amp;L) (F9)</translation>
    </message>
    <message>
        <source>&amp;Totali</source>
        <translation>Σύνολα (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Programmi</source>
        <translation>Προγράμματα (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Nuovo</source>
        <translation>Νέο (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>Τροποποίηση (&amp;T)</translation>
    </message>
    <message>
        <source>Co&amp;pia</source>
        <translation>Αντιγραφή (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Cancella</source>
        <translation>Διαγραφή (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Stampa</source>
        <translation>Εκτύπωση (&amp;E)</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Δελτία αποστολής</translation>
    </message>
    <message>
        <source>Nuova</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Cancella</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>esporta per Date</source>
        <translation>Εξαγωγή ανά ημερομηνίες</translation>
    </message>
    <message>
        <source>esporta giornaliero</source>
        <translation>Ημερήσια εξαγωγή</translation>
    </message>
    <message>
        <source>Azzeramento Bolle</source>
        <translation>Διαγραφή δελτίων αποστολής</translation>
    </message>
    <message>
        <source>Opzioni Archivio</source>
        <translation>Επιλογές αρχείου</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Παραγωγοί</translation>
    </message>
    <message>
        <source>Nuovo</source>
        <translation>Νέος</translation>
    </message>
    <message>
        <source>Azzera Produttori</source>
        <translation>Διαγραφή παραγωγών</translation>
    </message>
    <message>
        <source>&amp;Servizio</source>
        <translation>Συντήρηση (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Installazione</source>
        <translation>Εγκατάσταση (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Calibratrice</source>
        <translation>Μηχανή διαλογής (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Programma</source>
        <translation>Πρόγραμμα (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Salva su Penna USB</source>
        <translation>Αποθήκευση σε USB (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ripristina da Penna USB</source>
        <translation>Επαναφορά από USB (&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Assistenza</source>
        <translation>Τεχνική υποστήριξη (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Calibrazione</source>
        <translation>Βαθμονόμηση (&amp;V)</translation>
    </message>
    <message>
        <source>Controllo CE&amp;LLE</source>
        <translation>Έλεγχος δυναμοκυψελών (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Memorizzato</source>
        <translation>Αποθηκευμένο καθαρό (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Encoder</source>
        <translation>Encoder (&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Tazze</source>
        <translation>Έλεγχος κυπέλλων (&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Oscilloscopio</source>
        <translation>Παλμογράφος (&amp;P)</translation>
    </message>
    <message>
        <source>Ta&amp;bella Tara</source>
        <translation>Πίνακας απόβαρων (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Reset Centralina</source>
        <translation>Επαναφορά ελεγκτή (&amp;R)</translation>
    </message>
    <message>
        <source>Co&amp;ntrollo Remoto</source>
        <translation>Απομακρυσμένος έλεγχος (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Settaggi</source>
        <translation>Ρυθμίσεις (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Connesione</source>
        <translation>Σύνδεση (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Disconnetti</source>
        <translation>Αποσύνδεση (&amp;A)</translation>
    </message>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Χάρτης σφαλμάτων Pellix</translation>
    </message>
    <message>
        <source>Aggiorna Tempi Scarti</source>
        <translation>Ενημέρωση χρόνων απόρριψης</translation>
    </message>
    <message>
        <source>&amp;Lingua</source>
        <translation>Γλώσσα (&amp;G)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Ιταλικά</translation>
    </message>
    <message>
        <source>Spagnolo</source>
        <translation>Ισπανικά</translation>
    </message>
    <message>
        <source>Portoghese</source>
        <translation>Πορτογαλικά</translation>
    </message>
    <message>
        <source>Inglese</source>
        <translation>Αγγλικά</translation>
    </message>
    <message>
        <source>Francese</source>
        <translation>Γαλλικά</translation>
    </message>
    <message>
        <source>Tedesco</source>
        <translation>Γερμανικά</translation>
    </message>
    <message>
        <source>Greco</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Cinese</source>
        <translation>Κινεζικά</translation>
    </message>
    <message>
        <source>Russo</source>
        <translation>Ρωσικά</translation>
    </message>
    <message>
        <source>Indiano</source>
        <translation>Ινδικά</translation>
    </message>
    <message>
        <source>&amp;Aiuto</source>
        <translation>Βοήθεια (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Informazioni</source>
        <translation>Πληροφορίες (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Esporta…</source>
        <translation>Εξαγωγή (&amp;X)…</translation>
    </message>
    <message>
        <source>&amp;Importa…</source>
        <translation>Εισαγωγή (&amp;I)…</translation>
    </message>
</context>
<context>
    <name>ProgramCommandLine</name>
    <message>
        <source>Parametro non previsto: %1</source>
        <translation>Μη αναμενόμενη παράμετρος: %1</translation>
    </message>
</context>
<context>
    <name>QualitySummary</name>
    <message>
        <source>Totali Qualita</source>
        <translation>Σύνολα ποιότητας</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Σύνολο</translation>
    </message>
</context>
<context>
    <name>RunLock</name>
    <message>
        <source>Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.</source>
        <translation>Το Orv είναι ανοιχτό σε αυτό το αρχείο: κλείστε το Orv και επαναλάβετε την εντολή.</translation>
    </message>
    <message>
        <source>Il file di blocco %1 non si apre: %2</source>
        <translation>Το αρχείο κλειδώματος %1 δεν ανοίγει: %2</translation>
    </message>
</context>
<context>
    <name>TErr_map</name>
    <message>
        <source>Mappa errori Pellix</source>
        <translation>Χάρτης σφαλμάτων Pellix</translation>
    </message>
    <message>
        <source>Errori Centralina Scarti</source>
        <translation>Σφάλματα ελεγκτή απορρίψεων</translation>
    </message>
    <message>
        <source>Programma Peso = 0</source>
        <translation>Πρόγραμμα βάρους = 0</translation>
    </message>
    <message>
        <source>Set-Up Singola/Doppia</source>
        <translation>Ρύθμιση μονή/διπλή</translation>
    </message>
    <message>
        <source>Set-Up i due rele di carico = 0</source>
        <translation>Ρύθμιση: και τα δύο ρελέ φόρτωσης = 0</translation>
    </message>
    <message>
        <source>Set-Up i due rele di scarico = 0</source>
        <translation>Ρύθμιση: και τα δύο ρελέ εκφόρτωσης = 0</translation>
    </message>
    <message>
        <source>Set-Up k-Peso = 0</source>
        <translation>Ρύθμιση k-βάρους = 0</translation>
    </message>
    <message>
        <source>rele Scarico Destro non assegnato</source>
        <translation>Το δεξί ρελέ εκφόρτωσης δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>rele Scarico Sinistro non assegnato</source>
        <translation>Το αριστερό ρελέ εκφόρτωσης δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>Doppia manca 1 rele o 1 sensore di carico</source>
        <translation>Διπλή: λείπει 1 ρελέ ή 1 αισθητήρας φόρτωσης</translation>
    </message>
    <message>
        <source>Ciclo On Tara valore errato</source>
        <translation>Κύκλος ενεργός: λάθος τιμή απόβαρου</translation>
    </message>
    <message>
        <source>seriale Ricezione buffer pieno</source>
        <translation>Σειριακή: γεμάτος buffer λήψης</translation>
    </message>
    <message>
        <source>seriale Trasmissione Time-Out</source>
        <translation>Σειριακή: λήξη χρόνου αποστολής</translation>
    </message>
    <message>
        <source>comandi J/K errati</source>
        <translation>Λάθος εντολές J/K</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Attenzione! le modifiche apportate nel quadro che segue possono alterare il funzionamento della macchina. Si vuole proseguire?</source>
        <translation>Προσοχή! Οι αλλαγές στο παράθυρο που ακολουθεί μπορούν να αλλοιώσουν τη λειτουργία της μηχανής. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Installazione non stampata: %1</source>
        <translation>Η εγκατάσταση δεν εκτυπώθηκε: %1</translation>
    </message>
    <message>
        <source>Blocco Alimentazione</source>
        <translation>Φραγή τροφοδοσίας</translation>
    </message>
    <message>
        <source>Allarme qualita</source>
        <translation>Συναγερμός ποιότητας</translation>
    </message>
    <message>
        <source>Preview stampa</source>
        <translation>Προεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Ποιότητα %1</translation>
    </message>
    <message>
        <source>Orv Campionatrice</source>
        <translation>Orv Δειγματολήπτης</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Ο ελεγκτής είναι σβηστός, παρακαλώ ενεργοποιήστε τον!</translation>
    </message>
    <message>
        <source>? - errore scarti </source>
        <translation>? - σφάλμα απορρίψεων </translation>
    </message>
    <message>
        <source>1-SCARTI ON </source>
        <translation>1-ΑΠΟΡΡΙΨΕΙΣ ΕΝΕΡΓΕΣ</translation>
    </message>
    <message>
        <source>0 - Accesa    </source>
        <translation>0 - Ενεργοποιημένος    </translation>
    </message>
    <message>
        <source>1 - Stand By</source>
        <translation>1 - Αναμονή</translation>
    </message>
    <message>
        <source>2 - Attesa Encoder</source>
        <translation>2 - Αναμονή encoder</translation>
    </message>
    <message>
        <source>3 - Tara iniziale</source>
        <translation>3 - Αρχικό απόβαρο</translation>
    </message>
    <message>
        <source>4 - Lavorazione</source>
        <translation>4 - Σε επεξεργασία</translation>
    </message>
    <message>
        <source>5 - Fine partita</source>
        <translation>5 - Τέλος παρτίδας</translation>
    </message>
    <message>
        <source>0 - SCARTI ON </source>
        <translation>0 - ΑΠΟΡΡΙΨΕΙΣ ΕΝΕΡΓΕΣ</translation>
    </message>
    <message>
        <source>1 - attesa scar.</source>
        <translation>1 - αναμ. εκφόρτ.</translation>
    </message>
    <message>
        <source>2 - SCARICO</source>
        <translation>2 - ΕΚΦΟΡΤΩΣΗ</translation>
    </message>
    <message>
        <source>3 - ass. tara</source>
        <translation>3 - λήψη απόβ.</translation>
    </message>
    <message>
        <source>4 - tara in corso</source>
        <translation>4 - απόβαρο σε εξέλιξη</translation>
    </message>
    <message>
        <source>5 - att. carico</source>
        <translation>5 - αναμ. φόρτωσης</translation>
    </message>
    <message>
        <source>6 - Carico Sing.</source>
        <translation>6 - Μονή φόρτωση</translation>
    </message>
    <message>
        <source>7 - Ass. e Accum.</source>
        <translation>7 - Λήψη &amp; άθροιση</translation>
    </message>
    <message>
        <source>8 - Doppia Carico</source>
        <translation>8 - Διπλή φόρτωση</translation>
    </message>
    <message>
        <source>9 - Ass. Accum. Pos.</source>
        <translation>9 - Λήψη άθρ. θέσ.</translation>
    </message>
    <message>
        <source>errore ciclo on scarti</source>
        <translation>σφάλμα ενεργού κύκλου απορρίψεων</translation>
    </message>
    <message>
        <source> Stampa Programma </source>
        <translation> Εκτύπωση προγράμματος </translation>
    </message>
    <message>
        <source>Programma %1 non stampato: %2</source>
        <translation>Το πρόγραμμα %1 δεν εκτυπώθηκε: %2</translation>
    </message>
    <message>
        <source>Com non disponibile nel computer, il programma terminera!</source>
        <translation>Η θύρα COM δεν είναι διαθέσιμη στον υπολογιστή, το πρόγραμμα θα τερματιστεί!</translation>
    </message>
    <message>
        <source>Com Scarti non disponibile nel computer, il programma terminera!</source>
        <translation>Η θύρα COM απορρίψεων δεν είναι διαθέσιμη στον υπολογιστή, το πρόγραμμα θα τερματιστεί!</translation>
    </message>
    <message>
        <source>0-SCARTI off </source>
        <translation>0-ΑΠΟΡΡΙΨΕΙΣ ανενεργές</translation>
    </message>
    <message>
        <source>Bolla temporanea non presente!</source>
        <translation>Δεν υπάρχει προσωρινό δελτίο αποστολής!</translation>
    </message>
    <message>
        <source>Vuoi esportare i dati verso AS400 ?</source>
        <translation>Θέλετε να εξαγάγετε τα δεδομένα στο AS400;</translation>
    </message>
    <message>
        <source>0 - Centralina off </source>
        <translation>0 - Ελεγκτής σβηστός </translation>
    </message>
    <message>
        <source>Impostazioni incomplete: centralina non configurata</source>
        <translation>Ελλιπείς ρυθμίσεις: ο ελεγκτής δεν ρυθμίστηκε</translation>
    </message>
    <message>
        <source>set Encoder orario</source>
        <translation>encoder δεξιόστροφα</translation>
    </message>
    <message>
        <source>set Encoder antiorario</source>
        <translation>encoder αριστερόστροφα</translation>
    </message>
    <message>
        <source>tz/s</source>
        <translation>κύπ/s</translation>
    </message>
    <message>
        <source>Trasf.  Programma Kl2 = %1 %</source>
        <translation>Μεταφ.  Πρόγραμμα Kl2 = %1 %</translation>
    </message>
    <message>
        <source>Vista ufficio non avviata: %1</source>
        <translation>Η προβολή γραφείου δεν ξεκίνησε: %1</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>γρ</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>κιλά</translation>
    </message>
</context>
<context>
    <name>TotalsPage</name>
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
</context>
</TS>
