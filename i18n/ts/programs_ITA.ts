<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Modifica programma N. </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Cancella Programma </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Il programma è quello corrente; non è possibile cancellarlo!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Il programma %1 non è nell&apos;archivio programmi.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>Il codice del programma deve essere un numero da 01 a %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Il programma %1 esiste già: vuoi sostituirlo con questo?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralina è spenta, accenderla per favore!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Caricamento Programma </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Lista Programmi</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Selezionare il programma</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Numero  Programmi</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>massimo</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimo</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>Il peso massimo è minore del peso minimo</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Nuovo programma</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Pesi Qualita %1</translation>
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
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Pesi Qualita %1, calibro %2, peso %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: &quot;%2&quot; non è un numero intero.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: &quot;%2&quot; non è compreso tra 0 e %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: &quot;%2&quot; non è un multiplo di %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Directory Esportazione AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Parametri  Programma</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Flag Generali</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Stampa Bolla</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Trasmis. al remoto</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Stampa grammature</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Fine Partita Autom.</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Auto Rinfresco Totali</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Numero Copie Bolle</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Directory PDF Bolle</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Directory esp-AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Sfoglia..</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Avviso limite Percentuale raggiunta</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Limite Perc. Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
</context>
</TS>
