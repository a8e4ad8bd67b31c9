<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Edit program no. </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Delete program </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>This is the program in use; it cannot be deleted!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Program %1 is not in the program archive.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>The program code must be a number from 01 to %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Program %1 already exists: replace it with this one?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>The controller is off, please switch it on!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Load program </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Program %1 is not in the program archive: it is not loaded.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Program %1 is not sent: a program number runs from 1 to %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Program %1 is not sent: threshold %2 of Quality %3 is &quot;%4&quot;, not a number from 0 to %5.</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Program list</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Select the program</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Number of programs</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>The maximum weight is below the minimum weight</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>New program</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Weights quality %1</translation>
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
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Weights quality %1, size %2, %3 weight</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: &quot;%2&quot; is not a whole number.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: &quot;%2&quot; is not between 0 and %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: &quot;%2&quot; is not a multiple of %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>AS400 export folder</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Program parameters</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>General options</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archiving</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Print delivery note</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Send to print server</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Print in grams</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Automatic end of lot</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Totals auto refresh</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Delivery note copies</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Delivery note PDF folder</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>AS400 export folder</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Warning when a percentage limit is reached</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Limit % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
</context>
</TS>
