<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>GradeSheetText</name>
    <message>
        <source>Stampata da %1 - Numero Registrazione %2</source>
        <translation>Printed by %1 - Registration number %2</translation>
    </message>
    <message>
        <source>Stampata da %1 - bolla non archiviata</source>
        <translation>Printed by %1 - delivery note not archived</translation>
    </message>
</context>
<context>
    <name>NotePage</name>
    <message>
        <source>STAMPA BOLLA</source>
        <translation>DELIVERY NOTE</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Running totals</translation>
    </message>
    <message>
        <source>Numero Bolla:</source>
        <translation>Delivery note no.:</translation>
    </message>
    <message>
        <source>Numero Registrazione :</source>
        <translation>Registration no.:</translation>
    </message>
    <message>
        <source>Codice Programma :</source>
        <translation>Program code:</translation>
    </message>
    <message>
        <source>Descrizione programma</source>
        <translation>Program description</translation>
    </message>
    <message>
        <source>Totale Q%1</source>
        <translation>Total Q%1</translation>
    </message>
    <message>
        <source>Totale Generale</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Totale Partita</source>
        <translation>Lot total</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>size</translation>
    </message>
    <message>
        <source>peso</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>Totali</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Perc.</source>
        <translation>%</translation>
    </message>
    <message>
        <source>QUALITA </source>
        <translation>QUALITY </translation>
    </message>
</context>
<context>
    <name>NotePdfArchive</name>
    <message>
        <source>La cartella dei PDF delle bolle %1 non esiste: la bolla è stampata, ma non salvata in PDF.</source>
        <translation>The delivery note PDF folder %1 does not exist: the note is printed but not saved as PDF.</translation>
    </message>
    <message>
        <source>Impossibile salvare la bolla in PDF: %1</source>
        <translation>Cannot save the delivery note as PDF: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerClient</name>
    <message>
        <source>nessuna risposta entro %1 ms</source>
        <translation>no answer within %1 ms</translation>
    </message>
    <message>
        <source>nessuna connessione entro %1 ms</source>
        <translation>no connection within %1 ms</translation>
    </message>
    <message>
        <source>risposta non valida: %1</source>
        <translation>invalid answer: %1</translation>
    </message>
    <message>
        <source>Bolla %1 stampata dal server di stampa</source>
        <translation>Delivery note %1 printed by the print server</translation>
    </message>
    <message>
        <source>Bolla %1 non stampata: %2</source>
        <translation>Delivery note %1 not printed: %2</translation>
    </message>
    <message>
        <source>bolla %1 stampata su questo PC</source>
        <translation>delivery note %1 printed on this PC</translation>
    </message>
    <message>
        <source>bolla %1 NON stampata: %2</source>
        <translation>delivery note %1 NOT printed: %2</translation>
    </message>
    <message>
        <source>Server di stampa non raggiungibile (%1): %2</source>
        <translation>Print server unreachable (%1): %2</translation>
    </message>
    <message>
        <source>Il server di stampa non ha stampato la bolla (%1): %2</source>
        <translation>The print server did not print the delivery note (%1): %2</translation>
    </message>
    <message>
        <source>Nessuna risposta dal server di stampa (%1): %2; se il server la stampa più tardi, uscirà due volte</source>
        <translation>No answer from the print server (%1): %2; if the server prints it later, it will come out twice</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>il file PDF non si apre</source>
        <translation>the PDF file cannot be opened</translation>
    </message>
</context>
<context>
    <name>SystemPrinter</name>
    <message>
        <source>nessuna stampante installata</source>
        <translation>no printer installed</translation>
    </message>
    <message>
        <source>la stampante %1 non accetta la stampa</source>
        <translation>printer %1 does not accept the print</translation>
    </message>
</context>
<context>
    <name>TPrint_Prog</name>
    <message>
        <source>Programma :</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Descrizione:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>calibro</source>
        <translation>size</translation>
    </message>
    <message>
        <source>Pesi</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>Qualita </source>
        <translation>Quality </translation>
    </message>
    <message>
        <source>Programma %1</source>
        <translation>Program %1</translation>
    </message>
</context>
<context>
    <name>TPrint_boll</name>
    <message>
        <source>errore bolla in stampa</source>
        <translation>delivery note print error</translation>
    </message>
    <message>
        <source>errore programma in stampa</source>
        <translation>program print error</translation>
    </message>
    <message>
        <source>Totali Temporanei</source>
        <translation>Running totals</translation>
    </message>
    <message>
        <source>Bolla %1</source>
        <translation>Delivery note %1</translation>
    </message>
    <message>
        <source>Bolla non archiviata</source>
        <translation>Delivery note not archived</translation>
    </message>
    <message>
        <source>%1 non stampata: %2</source>
        <translation>%1 not printed: %2</translation>
    </message>
    <message>
        <source>stampa annullata: programma in chiusura</source>
        <translation>print cancelled: the program is closing</translation>
    </message>
    <message>
        <source>non stampata: sostituita dalla richiesta della bolla %1</source>
        <translation>not printed: replaced by the request for delivery note %1</translation>
    </message>
</context>
<context>
    <name>Tprint_Install</name>
    <message>
        <source>STAMPA INSTALLAZIONE</source>
        <translation>INSTALLATION REPORT</translation>
    </message>
    <message>
        <source>Numero Linee =</source>
        <translation>Number of lines =</translation>
    </message>
    <message>
        <source>Numero Tazze =</source>
        <translation>Number of cups =</translation>
    </message>
    <message>
        <source>Ritardo Tara =</source>
        <translation>Tare delay =</translation>
    </message>
    <message>
        <source>Tipo Tara =</source>
        <translation>Tare type =</translation>
    </message>
    <message>
        <source>Direzione encoder =</source>
        <translation>Encoder direction =</translation>
    </message>
    <message>
        <source>Zero Encoder =</source>
        <translation>Encoder zero =</translation>
    </message>
    <message>
        <source>Fine Campione</source>
        <translation>End of sample</translation>
    </message>
    <message>
        <source>Distanza FC =</source>
        <translation>Sample end distance =</translation>
    </message>
    <message>
        <source>Durata FC =</source>
        <translation>Sample end duration =</translation>
    </message>
    <message>
        <source>Seriale Centralina =</source>
        <translation>Controller serial port =</translation>
    </message>
    <message>
        <source>Seriale  Barcode   =</source>
        <translation>Barcode serial port =</translation>
    </message>
    <message>
        <source>Seriale  Scarti       =</source>
        <translation>Reject serial port =</translation>
    </message>
    <message>
        <source>punto iniz. peso L1 =</source>
        <translation>weighing start L1 =</translation>
    </message>
    <message>
        <source>punto Fine peso L1 =</source>
        <translation>weighing end L1 =</translation>
    </message>
    <message>
        <source>Kappa  L1 =</source>
        <translation>Kappa L1 =</translation>
    </message>
    <message>
        <source>Qualità  L1 =</source>
        <translation>Quality L1 =</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
</context>
</TS>
