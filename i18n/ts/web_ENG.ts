<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Office view</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Delivery notes</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Growers</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Machine status</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Cups per second</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Feed blocked</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Quality alarm</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Lot totals</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Rejects</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Frutti</source>
        <translation>Fruit</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Share %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Updated at</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Connection lost: trying again shortly</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>No reading yet</translation>
    </message>
</context>
</TS>
