<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Cancellazione non possibile, Bolla precedente in corso.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Cancellare archivio Bolle? non sarà possibile recuperarlo.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Archivio Bolle cancellato!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Caricamento Programma </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Numero Programmi</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Nuova Bolla N:</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>La bolla è stata salvata con il numero %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>La bolla N. %1 non è nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Modifica Bolla N:</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>Archivio Programmi Vuoto, Rilavorazione impossibile.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Totale Qualita 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Totale Qualita %1 calibro %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Tot Partita</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;nuovo produttore&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Cancellare il produttore %1 (%2)?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Lista Bolle</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Selezionare la Bolla</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Numero  Bolle</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Scarto</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Lista Produttori</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Selezionare il produttore</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Numero  Produttori</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Dati Bolla</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Bolla ritiro N:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Codice :</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Descrizione :</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Totale Partita kg:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Bolla</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Codice a Barre</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Tot Partita</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Ricalcolo</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Ripartizione Calibri</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibro</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Nuova Bolla</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Numero :</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Data Bolla</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Codice :</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualita %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>gr</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <source>Dato Produttore</source>
        <translation>Dato Produttore</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>codice produttore</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>descrizione produttore</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
</context>
</TS>
