<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Löschen nicht möglich: der vorige Lieferschein ist noch in Arbeit.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Lieferscheinarchiv löschen? Es kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Lieferscheinarchiv gelöscht!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Programm laden </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Programm NICHT im Archiv vorhanden, bitte eines aus der Liste wählen.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Anzahl Programme</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Neuer Lieferschein Nr.</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>Der Lieferschein wurde unter der Nummer %1 gespeichert.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>Lieferschein Nr. %1 ist nicht im Archiv.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Lieferschein bearbeiten Nr.</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>Das Programmarchiv ist leer, Nachbearbeitung nicht möglich.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Lieferschein Nr. %1 löschen (Lieferschein %2, Erzeuger %3)?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: „%2“ ist keine ganze Zahl; der Lieferschein wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Summe Qualität 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Summe Qualität %1 Kaliber %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Partiesumme</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: „%2“ liegt nicht zwischen 0 und %3; der Lieferschein wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;neuer Erzeuger&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Erzeuger %1 (%2) löschen?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Erzeugercode „%1“: muss eine ganze Zahl von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>Erzeuger %1 (%2) ist bereits vorhanden: durch diesen ersetzen?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Lieferscheinliste</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Lieferschein auswählen</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Anzahl Lieferscheine</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Ausschuss</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Erzeugerliste</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Erzeuger auswählen</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Anzahl Erzeuger</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Lieferscheindaten</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Lieferschein Nr.:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Partiesumme kg:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Lieferschein</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Partiesumme</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Verteilung nach Kalibern</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Neuer Lieferschein</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Lieferscheindatum</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>SUMME</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <source>Dato Produttore</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>Erzeugercode</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>Name des Erzeugers</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
