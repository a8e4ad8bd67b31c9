<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Modificar programa n.º </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Borrar programa </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Es el programa en uso; ¡no se puede borrar!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>El programa %1 no está en el archivo de programas.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>El código del programa debe ser un número de 01 a %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>El programa %1 ya existe: ¿desea sustituirlo por este?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>La centralita está apagada, ¡enciéndala, por favor!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Cargar programa </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>El programa %1 no está en el archivo de programas: no se carga.</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>El programa %1 no se envía: el número de un programa va de 1 a %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>El programa %1 no se envía: el umbral %2 de Calidad %3 vale &quot;%4&quot;, no un número de 0 a %5.</translation>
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
        <translation>Seleccione el programa</translation>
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
        <translation>El peso máximo es menor que el peso mínimo</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Nuevo programa</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Pesos calidad %1</translation>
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
        <translation>Pesos calidad %1, calibre %2, peso %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: &quot;%2&quot; no es un número entero.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: &quot;%2&quot; no está entre 0 y %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: &quot;%2&quot; no es un múltiplo de %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Carpeta de exportación AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Parámetros del programa</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Imprimir albarán</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Enviar al servidor de impresión</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Imprimir en gramos</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Fin de partida automático</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Actualización automática de totales</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Copias del albarán</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Carpeta PDF de albaranes</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Carpeta exportación AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Aviso de límite de porcentaje alcanzado</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Límite % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
