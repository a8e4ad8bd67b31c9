<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>No se puede borrar: el albarán anterior sigue en curso.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>¿Borrar el archivo de albaranes? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>¡Archivo de albaranes borrado!</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Cargar programa </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>El programa NO EXISTE en el archivo, seleccione uno de la lista.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Número de programas</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Nuevo albarán n.º</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>El albarán se ha guardado con el número %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>El albarán n.º %1 no está en el archivo.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Modificar albarán n.º</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>El archivo de programas está vacío, no se puede reprocesar.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>¿Borrar el albarán n.º %1 (albarán %2, productor %3)?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; no es un número entero; el albarán no se ha guardado.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Total calidad 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Total calidad %1 calibre %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Total partida</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1: &quot;%2&quot; no está entre 0 y %3; el albarán no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;nuevo productor&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>¿Borrar el productor %1 (%2)?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Código de productor &quot;%1&quot;: debe ser un número entero de 1 a %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>El productor %1 (%2) ya existe: ¿desea sustituirlo por este?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Lista de albaranes</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Seleccione el albarán</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Número de albaranes</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Destrío</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Lista de productores</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Seleccione el productor</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Número de productores</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Datos del albarán</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Albarán de entrada n.º:</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Total partida kg:</translation>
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
        <translation>Albarán</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Productor</translation>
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
        <translation>Total partida</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Recálculo</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Distribución por calibres</translation>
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
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Nuevo albarán</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Fecha del albarán</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Calidad %1</translation>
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
        <translation>Productor</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>código de productor</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>nombre del productor</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
</context>
</TS>
