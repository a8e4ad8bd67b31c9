<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>The export folder %1 does not exist: no file was written</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Export not done, no file was written: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>Export failed: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Export delivery notes by DATE</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>To date</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>EXPORT</translation>
    </message>
</context>
</TS>
