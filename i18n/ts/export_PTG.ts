<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>A pasta de exportação %1 não existe: nenhum ficheiro foi escrito</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Exportação não efetuada, nenhum ficheiro foi escrito: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>A exportação falhou: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Exportar guias de remessa por DATA</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Data inicial</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>EXPORTAR</translation>
    </message>
</context>
</TS>
