<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>Der Exportordner %1 existiert nicht: es wurde keine Datei geschrieben</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Export nicht ausgeführt, es wurde keine Datei geschrieben: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Lieferscheine nach DATUM exportieren</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>EXPORTIEREN</translation>
    </message>
</context>
</TS>
