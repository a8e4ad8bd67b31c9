<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Εκτυπώθηκε από %1 - Αριθμός καταχώρισης %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Εκτυπώθηκε από %1 - δελτίο αποστολής μη αρχειοθετημένο</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>ΔΕΛΤΙΟ ΑΠΟΣΤΟΛΗΣ</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Ημ/νία:</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Προσωρινά σύνολα</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>Αρ. δελτίου:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>Αρ. καταχώρισης:</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Κωδ. προγράμματος:</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Περιγραφή προγράμματος</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Σύνολο Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Γενικό σύνολο</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Σύνολο παρτίδας</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>μέγεθος</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>βάρος</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>ΠΟΙΟΤΗΤΑ </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>Ο φάκελος PDF των δελτίων αποστολής %1 δεν υπάρχει: το δελτίο εκτυπώνεται, αλλά δεν αποθηκεύεται σε PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Αδύνατη η αποθήκευση του δελτίου αποστολής σε PDF: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>καμία απάντηση εντός %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>καμία σύνδεση εντός %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>μη έγκυρη απάντηση: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Το δελτίο %1 τυπώθηκε από τον διακομιστή εκτύπωσης</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Το δελτίο %1 δεν τυπώθηκε: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>το δελτίο %1 τυπώθηκε σε αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>το δελτίο %1 ΔΕΝ τυπώθηκε: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Ο διακομιστής εκτύπωσης δεν είναι προσβάσιμος (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>Ο διακομιστής εκτύπωσης δεν τύπωσε το δελτίο (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Καμία απάντηση από τον διακομιστή εκτύπωσης (%1): %2· αν ο διακομιστής το τυπώσει αργότερα, θα βγει δύο φορές</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>το αρχείο PDF δεν ανοίγει</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>δεν υπάρχει εγκατεστημένος εκτυπωτής</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>ο εκτυπωτής %1 δεν δέχεται την εκτύπωση</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Πρόγραμμα:</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Ημ/νία:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>μέγεθος</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Βάρη</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Ποιότητα </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Πρόγραμμα %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>σφάλμα εκτύπωσης δελτίου αποστολής</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>σφάλμα εκτύπωσης προγράμματος</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Προσωρινά σύνολα</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Δελτίο αποστολής %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Μη αρχειοθετημένο δελτίο αποστολής</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 δεν εκτυπώθηκε: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>η εκτύπωση ακυρώθηκε: το πρόγραμμα κλείνει</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>δεν τυπώθηκε: αντικαταστάθηκε από το αίτημα του δελτίου %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>ΑΝΑΦΟΡΑ ΕΓΚΑΤΑΣΤΑΣΗΣ</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Πλήθος γραμμών =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Πλήθος κυπέλλων =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Καθυστέρηση απόβαρου =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Τύπος απόβαρου =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Φορά encoder =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Μηδέν encoder =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Τέλος δείγματος</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Απόσταση τέλους δείγματος =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Διάρκεια τέλους δείγματος =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Σειριακή θύρα ελεγκτή =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Σειριακή barcode =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Σειριακή απορρίψεων =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>αρχή ζύγισης L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>τέλος ζύγισης L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Ποιότητα L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Εγκατάσταση</translation>
    </message>
</context>
</TS>
