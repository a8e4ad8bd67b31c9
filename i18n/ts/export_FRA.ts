<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>Le dossier d&apos;export %1 n&apos;existe pas : aucun fichier n&apos;a été écrit</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Export non effectué, aucun fichier n&apos;a été écrit : %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>Échec de l&apos;export : %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Exporter les bons de livraison par DATE</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>EXPORTER</translation>
    </message>
</context>
</TS>
