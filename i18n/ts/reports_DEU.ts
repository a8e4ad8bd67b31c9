<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Gedruckt von %1 - Registriernummer %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Gedruckt von %1 - Lieferschein nicht archiviert</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>LIEFERSCHEIN</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Zwischensummen</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>Lieferschein-Nr.:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>Registriernummer:</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Programmcode:</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Programmbeschreibung</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Summe Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Partiesumme</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>QUALITÄT </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>Der PDF-Ordner der Lieferscheine %1 existiert nicht: der Lieferschein wird gedruckt, aber nicht als PDF gespeichert.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Lieferschein kann nicht als PDF gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>keine Verbindung innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>ungültige Antwort: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Lieferschein %1 vom Druckserver gedruckt</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Lieferschein %1 nicht gedruckt: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>Lieferschein %1 auf diesem PC gedruckt</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>Lieferschein %1 NICHT gedruckt: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Druckserver nicht erreichbar (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>Der Druckserver hat den Lieferschein nicht gedruckt (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>Keine Antwort vom Druckserver (%1): %2; druckt der Server ihn später, kommt er zweimal heraus</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>die PDF-Datei lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>kein Drucker installiert</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>Drucker %1 nimmt den Druck nicht an</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Qualität </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Programm %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>Fehler beim Drucken des Lieferscheins</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>Fehler beim Drucken des Programms</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Zwischensummen</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Lieferschein %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Lieferschein nicht archiviert</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 nicht gedruckt: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>Druck abgebrochen: das Programm wird beendet</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>nicht gedruckt: ersetzt durch den Auftrag für Lieferschein %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>INSTALLATIONSBERICHT</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Anzahl Linien =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Anzahl Schalen =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Tara-Verzögerung =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Tara-Art =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Drehrichtung Encoder =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Encoder-Nullpunkt =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>Probenende</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Abstand Probenende =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Dauer Probenende =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Serielle Steuerung =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Serielle Barcode =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Serielle Ausschuss =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>Wiegebeginn L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>Wiegeende L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Qualität L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
</context>
</TS>
