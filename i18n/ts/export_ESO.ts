<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>La carpeta de exportación %1 no existe: no se ha escrito ningún archivo</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Exportación no realizada, no se ha escrito ningún archivo: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>La exportación ha fallado: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Exportar albaranes por FECHA</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>EXPORTAR</translation>
    </message>
</context>
</TS>
