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
    <message>
        <source>Dal</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Tutti i produttori</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Esporta il periodo</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Bolla N.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Totale partita kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Nessuna bolla nel periodo</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Torna all&apos;elenco</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Scarica il PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Bolla</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Grammi</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Lettura non riuscita</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Bolle del periodo</translation>
    </message>
</context>
</TS>
