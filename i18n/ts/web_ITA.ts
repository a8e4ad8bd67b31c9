<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Vista ufficio</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>In diretta</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Produttori</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Stato macchina</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Coppette al secondo</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Blocco alimentazione</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Allarme qualità</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Totali del lotto</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Totale generale</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Scarti</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibro</translation>
    </message>
    <message>
        <source>Frutti</source>
        <translation>Frutti</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Quota %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Aggiornato alle</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Collegamento in corso…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Collegamento perso: nuovo tentativo tra poco</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Nessuna lettura finora</translation>
    </message>
</context>
</TS>
