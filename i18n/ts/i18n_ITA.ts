<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Manuale non trovato: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>Nessun programma per aprire il manuale %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Impostazioni di stampa non salvate: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>Il modulo di lingua %1 è danneggiato e non è stato caricato.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni Programma</source>
        <translation>Informazioni Programma</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Nome Prodotto : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Versione : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - Tutti i diritti riservati</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Programma Gestione Calibratrice</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
