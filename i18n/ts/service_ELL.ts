<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>ζύγιση δείγματος</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Βεβαιωθείτε ότι η μηχανή είναι άδεια και πατήστε Ναι για να γίνει επαναφορά του ελεγκτή.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Ο ελεγκτής είναι σβηστός, παρακαλώ ενεργοποιήστε τον!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Βαθμονόμηση γραμμών</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Αυτόματη διαδικασία</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Βάρος δείγματος</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Χειροκίνητη διαδικασία</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- Αρ. -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- ΚΑΠΠΑ -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Βάρος</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Υπέρβαρο</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Λιποβαρές</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Βεβαιωθείτε ότι η μηχανή είναι άδεια και πατήστε Ναι για να εκτελεστεί η βαθμονόμηση.</translation>
    </message>
    <message>
        <source>+5gr</source>
        <translation>+5γρ</translation>
    </message>
    <message>
        <source>+1gr</source>
        <translation>+1γρ</translation>
    </message>
    <message>
        <source>-1gr</source>
        <translation>-1γρ</translation>
    </message>
    <message>
        <source>-5gr</source>
        <translation>-5γρ</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <source>Test Celle</source>
        <translation>Έλεγχος δυναμοκυψελών</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>Αρ. περιστροφής</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Τελευταίο σφάλμα</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Προτελευταίο σφάλμα</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Τρίτο σφάλμα από το τέλος</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Τέταρτο σφάλμα από το τέλος</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Πέμπτο σφάλμα από το τέλος</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Έλεγχος encoder</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>ΕΛΕΓΧΟΣ ΑΠΟΘΗΚΕΥΜΕΝΟΥ ΚΑΘΑΡΟΥ</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>ΑΡ. ΚΥΠΕΛΛΟΥ</translation>
    </message>
    <message>
        <source>TARA</source>
        <translation>ΑΠΟΒΑΡΟ</translation>
    </message>
    <message>
        <source>NETTO</source>
        <translation>ΚΑΘΑΡΟ</translation>
    </message>
    <message>
        <source>Termine Memorizzato non accettato!</source>
        <translation>Ο τερματισμός του αποθηκευμένου ελέγχου δεν έγινε δεκτός!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Λειτουργία παλμογράφου</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Γραμμή υπό έλεγχο</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Κατώφλι σκανδαλισμού</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Κύπελλο</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>ελάχιστο</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>μέγιστο</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Ρύθμιση φάσης</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Φάση μηδέν</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Αποθήκευση σε αρχείο</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Συνολικά</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Παράθυρο ανάγνωσης</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Εκτός παραθύρου</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>Προσοχή! Στο επόμενο παράθυρο μπορεί να αλλάξει η λειτουργία της μηχανής. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>καταγραφή</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Τερματισμός λειτουργίας παλμογράφου... δεν εκτελέστηκε!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Σημείο δειγματοληψίας</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Σήμα (ακατέργαστες μετρήσεις)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Έλεγχος άδειων κυπέλλων</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Αριθμός κυπέλλου</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Όριο +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>γρ</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Αυτή η λειτουργία εντοπίζει ελαττωματικά κύπελλα / φορεία.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Τα άδεια κύπελλα που αποκλίνουν πέρα από το ορισμένο όριο, τόσο </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>θετικά όσο και αρνητικά, θα ενεργοποιηθούν στην έξοδο 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Βεβαιωθείτε ότι η μηχανή είναι άδεια και πατήστε Ναι για να εκτελεστεί ο έλεγχος άδειων κυπέλλων.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Μεταφορά σε εξέλιξη</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v από %m κύπελλα</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Αδυναμία εγγραφής του %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>ΠΙΝΑΚΑΣ ΑΠΟΒΑΡΩΝ</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>Η αλυσίδα έχει %1 κύπελλα: ο πίνακας του ελεγκτή περιέχει %2, τα κύπελλα μετά το %2 δεν εμφανίζονται.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Κύπελλο</translation>
    </message>
</context>
</TS>
