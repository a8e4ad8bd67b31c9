<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Stampata da %1 - Numero Registrazione %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Stampata da %1 - bolla non archiviata</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>STAMPA BOLLA</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Data :</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totali Temporanei</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>Numero Bolla:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>Numero Registrazione :</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Codice Programma :</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Descrizione programma</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Totale Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Totale Generale</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Totale Partita</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibro</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>Perc.</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>QUALITA </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Impossibile salvare la bolla in PDF: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>nessuna risposta entro %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>nessuna connessione entro %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>risposta non valida: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Bolla %1 stampata dal server di stampa</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Bolla %1 non stampata: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>bolla %1 stampata su questo PC</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>bolla %1 NON stampata: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Server di stampa non raggiungibile (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>Il server di stampa non ha stampato la bolla (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>il file PDF non si apre</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>nessuna stampante installata</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>la stampante %1 non accetta la stampa</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Programma :</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Data :</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>calibro</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Qualita </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Programma %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>errore bolla in stampa</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>errore programma in stampa</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Totali Temporanei</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Bolla %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Bolla non archiviata</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 non stampata: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>stampa annullata: programma in chiusura</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>non stampata: sostituita dalla richiesta della bolla %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>STAMPA INSTALLAZIONE</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Numero Linee =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Numero Tazze =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Ritardo Tara =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Tipo Tara =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Direzione encoder =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Zero Encoder =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Fine Campione</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Distanza FC =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Durata FC =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Seriale Centralina =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Seriale  Barcode   =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Seriale  Scarti       =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>punto iniz. peso L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>punto Fine peso L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa  L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Qualità  L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installazione</translation>
    </message>
</context>
</TS>
