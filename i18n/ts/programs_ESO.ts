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
        <translation>El controlador está apagado, ¡enciéndalo, por favor!</translation>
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
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Ningún programa importado de %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programas importados de %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>no está en el archivo de programas</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>El programa %1 no se elige: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Programa en uso en el próximo arranque: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>no es un código de dos cifras de 01 a %1</translation>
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
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Exportar programas</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Programas que escribir en el archivo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>El archivo supera %1 bytes: no es un archivo de programas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; no es un número entero de gramos</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g supera el máximo de %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g no es múltiplo del paso de %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>se esperaba una línea &quot;program&quot; o &quot;end&quot;</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>una &quot;\&quot; va seguida de un carácter distinto de &quot;;&quot; y &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>el archivo termina antes de la línea &quot;end&quot;: está truncado</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Línea %1 del archivo: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>la línea tiene %1 campos en lugar de %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>el código %1 ya aparece en la línea %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>la descripción es obligatoria</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>la descripción supera los %1 caracteres</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>se esperaba la línea &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>el nombre del calibre %1 es obligatorio</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>el nombre del calibre %1 supera los %2 caracteres</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>el umbral %1 es obligatorio</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>umbral %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>el umbral %1 (%2) es más bajo que el umbral %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>la línea &quot;end&quot; declara %1 programas, el archivo contiene %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>después de la línea &quot;end&quot; no puede haber nada más</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>El archivo no es de texto (línea %1): no es un archivo de programas.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>no es un archivo de programas (la primera línea debe ser &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>versión %1 del archivo, este Orv lee hasta la %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>El archivo %1 no se abre: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>El archivo %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>el código &quot;%1&quot; no tiene dos cifras de 01 a %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>el archivo no contiene ningún programa</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>El programa %1 sería rechazado al leer el archivo:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 no es un archivo normal: no se sustituye.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>el número de programas &quot;%1&quot; de la línea &quot;end&quot; no es un número</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 no es un archivo normal: no se lee.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Añadidos:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Sustituidos:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (ahora: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Programas Orv (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Ningún programa que exportar.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>El programa %1 no se puede leer del archivo: no se ha escrito ningún fichero.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Exportar programas</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programas no exportados: el archivo anterior queda como estaba.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Importar programas</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Ningún programa importado.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>¿Importar estos programas?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>¿Importar estos programas? Los programas sustituidos se pierden.

%1</translation>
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
