<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Não é possível apagar: a guia de remessa anterior ainda está em curso.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Apagar o arquivo de guias de remessa? Não será possível recuperá-lo.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Arquivo de guias de remessa apagado!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Carregar programa </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>O programa NÃO EXISTE no arquivo, selecione um da lista.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Número de programas</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Nova guia de remessa n.º</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>A guia de remessa foi guardada com o número %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>A guia de remessa n.º %1 não está no arquivo.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Alterar guia de remessa n.º</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>O arquivo de programas está vazio, não é possível reprocessar.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Apagar a guia de remessa n.º %1 (guia %2, produtor %3)?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; não é um número inteiro; a guia de remessa não foi guardada.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Total qualidade 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Total qualidade %1 calibre %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Total do lote</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; não está entre 0 e %3; a guia de remessa não foi guardada.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;novo produtor&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Apagar o produtor %1 (%2)?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Código de produtor &quot;%1&quot;: deve ser um número inteiro de 1 a %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>O produtor %1 (%2) já existe: deseja substituí-lo por este?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Lista de guias de remessa</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Selecione a guia de remessa</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Número de guias</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Refugo</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Lista de produtores</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Selecione o produtor</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Número de produtores</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Dados da guia de remessa</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Guia de remessa n.º:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Total do lote kg:</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Guia de remessa</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Produtor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Total do lote</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Recálculo</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Distribuição por calibres</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Nova guia de remessa</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Data da guia</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualidade %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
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
        <translation>Produtor</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>código do produtor</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>nome do produtor</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
