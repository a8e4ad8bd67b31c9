<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Büroansicht</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Lieferscheine</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Maschinenstatus</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Schalen pro Sekunde</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Zufuhr gesperrt</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Qualitätsalarm</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Partiesummen</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Ausschuss</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Anteil %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Aktualisiert um</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Verbindung verloren: neuer Versuch in Kürze</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Noch keine Messung</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Alle Erzeuger</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Zeitraum exportieren</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Lieferschein-Nr.</translation>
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
        <translation>Partiesumme kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Keine Lieferscheine im Zeitraum</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Zurück zur Liste</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>PDF herunterladen</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Lieferschein</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Lieferscheine des Zeitraums</translation>
    </message>
</context>
</TS>
