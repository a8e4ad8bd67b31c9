<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="it_IT">
<context>
    <name>NoteExport</name>
    <message>
        <source>La cartella di esportazione %1 non esiste: nessun file è stato scritto</source>
        <translation>Ο φάκελος εξαγωγής %1 δεν υπάρχει: δεν γράφτηκε κανένα αρχείο</translation>
    </message>
    <message>
        <source>Esportazione non eseguita, nessun file è stato scritto: %1</source>
        <translation>Η εξαγωγή δεν έγινε, δεν γράφτηκε κανένα αρχείο: %1</translation>
    </message>
    <message>
        <source>Esportazione non riuscita: %1</source>
        <translation>Η εξαγωγή απέτυχε: %1</translation>
    </message>
</context>
<context>
    <name>Texpfiltdata</name>
    <message>
        <source>Esporta Bolle con filtro per DATA</source>
        <translation>Εξαγωγή δελτίων αποστολής ανά ΗΜΕΡΟΜΗΝΙΑ</translation>
    </message>
    <message>
        <source>Data inizio</source>
        <translation>Από ημερομηνία</translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation>Έως ημερομηνία</translation>
    </message>
    <message>
        <source>ESPORTA</source>
        <translation>ΕΞΑΓΩΓΗ</translation>
    </message>
</context>
</TS>
