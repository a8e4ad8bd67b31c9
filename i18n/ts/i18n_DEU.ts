<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Handbuch nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>Kein Programm zum Öffnen des Handbuchs %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Druckeinstellungen nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>Das Sprachmodul %1 ist beschädigt und wurde nicht geladen.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni Programma</source>
        <translation>Programminformationen</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Produktname : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Version : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - Alle Rechte vorbehalten</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Verwaltungsprogramm der Sortiermaschine</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
