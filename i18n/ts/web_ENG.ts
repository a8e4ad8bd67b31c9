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
        <translation>Feed stopped</translation>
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
    <message>
        <source>Dal</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Grower</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>All growers</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Export the period</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Delivery note no.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Lot total kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>No delivery notes in the period</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Back to the list</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Download the PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Delivery note</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Grams</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Reading failed</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Delivery notes of the period</translation>
    </message>
</context>
</TS>
