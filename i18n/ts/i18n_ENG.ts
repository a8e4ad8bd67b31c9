<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Manual not found: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>No program to open the manual %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Print settings not saved: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>The language module %1 is damaged and was not loaded.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Yes</translation>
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
        <translation>About the program</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Product name : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - All rights reserved</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Grading machine management program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
