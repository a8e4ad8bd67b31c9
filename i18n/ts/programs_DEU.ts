<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Programm bearbeiten Nr. </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Programm löschen </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Das ist das laufende Programm; es kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Programm %1 ist nicht im Programmarchiv.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>Der Programmcode muss eine Zahl von 01 bis %1 sein.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Programm %1 ist bereits vorhanden: durch dieses ersetzen?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Programm laden </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Programm %1 ist nicht im Programmarchiv: es wird nicht geladen.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Programm %1 wird nicht gesendet: eine Programmnummer reicht von 1 bis %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Programm %1 wird nicht gesendet: Schwelle %2 von Qualität %3 ist „%4“, keine Zahl von 0 bis %5.</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Programmliste</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Anzahl Programme</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>maximales</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimales</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>Das Höchstgewicht liegt unter dem Mindestgewicht</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Gewichte Qualität %1</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Gewichte Qualität %1, Kaliber %2, %3 Gewicht</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: „%2“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: „%2“ liegt nicht zwischen 0 und %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: „%2“ ist kein Vielfaches von %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Exportordner AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Programmparameter</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archivierung</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Lieferschein drucken</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>An Druckserver senden</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>In Gramm drucken</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Automatisches Partieende</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Automatische Aktualisierung der Summen</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Lieferschein-Kopien</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>PDF-Ordner der Lieferscheine</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Exportordner AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Warnung bei erreichtem Prozentgrenzwert</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Grenzwert % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
