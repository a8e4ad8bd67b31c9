<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Cannot delete: the previous delivery note is still in progress.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Delete the delivery note archive? It cannot be recovered.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Delivery note archive deleted!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Load program </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>The program is NOT in the archive, select one from the list.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Number of programs</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>New delivery note no.</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>The delivery note was saved as number %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>Delivery note no. %1 is not in the archive.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Edit delivery note no.</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>The program archive is empty, the note cannot be reworked.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Delete delivery note no. %1 (note %2, grower %3)?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; is not a whole number; the delivery note was not saved.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Total quality 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Total quality %1 size %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Lot total</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; is not between 0 and %3; the delivery note was not saved.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;new grower&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Delete grower %1 (%2)?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Grower code &quot;%1&quot;: it must be a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>Grower %1 (%2) already exists: replace it with this one?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Delivery note list</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Select the delivery note</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Number of delivery notes</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Scale to lot</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Reject</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Grower list</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Select the grower</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Number of growers</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Delivery note data</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Delivery note no.:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Lot total kg:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Delivery note</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Grower</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Lot total</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Size distribution</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>New delivery note</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Note date</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Scale to lot</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Quality %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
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
        <translation>Grower</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>grower code</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>grower name</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
