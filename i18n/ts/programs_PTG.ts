<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Alterar programa n.º </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Apagar programa </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>É o programa em uso; não é possível apagá-lo!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>O programa %1 não está no arquivo de programas.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>O código do programa deve ser um número de 01 a %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>O programa %1 já existe: deseja substituí-lo por este?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>A central está desligada, ligue-a, por favor!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Carregar programa </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>O programa %1 não está no arquivo de programas: não é carregado.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>O programa %1 não é enviado: o número de um programa vai de 1 a %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>O programa %1 não é enviado: o limiar %2 da Qualidade %3 vale &quot;%4&quot;, não um número de 0 a %5.</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Lista de programas</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Selecione o programa</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Número de programas</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>O peso máximo é inferior ao peso mínimo</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Novo programa</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Pesos qualidade %1</translation>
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
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Pesos qualidade %1, calibre %2, peso %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: &quot;%2&quot; não é um número inteiro.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: &quot;%2&quot; não está entre 0 e %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: &quot;%2&quot; não é um múltiplo de %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Pasta de exportação AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Parâmetros do programa</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Imprimir guia de remessa</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Enviar ao servidor de impressão</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Imprimir em gramas</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Fim de lote automático</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Atualização automática dos totais</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Cópias da guia de remessa</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Pasta PDF das guias de remessa</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Pasta exportação AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Aviso de limite de percentagem atingido</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Limite % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
