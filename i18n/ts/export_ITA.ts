<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>La cartella di esportazione %1 non esiste: nessun file è stato scritto</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Esportazione non eseguita, nessun file è stato scritto: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Esporta Bolle con filtro per DATA</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Data inizio</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Data Fine</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>ESPORTA</translation>
    </message>
</context>
</TS>
