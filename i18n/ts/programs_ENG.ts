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
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>No program imported from %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programs imported from %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>it is not in the program archive</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>Program %1 is not chosen: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Program in use at the next start: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>is not a two-digit code from 01 to %1</translation>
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
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Export programs</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Programs to write to the file:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>The file exceeds %1 bytes: it is not a program file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; is not a whole number of grams</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g exceeds the maximum of %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g is not a multiple of the %2 g step</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>a &quot;program&quot; or &quot;end&quot; line was expected</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>a &quot;\&quot; is followed by a character other than &quot;;&quot; and &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>the file ends before the &quot;end&quot; line: it is truncated</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Line %1 of the file: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>the line has %1 fields instead of %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>the code %1 already appears on line %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>the description is required</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>the description exceeds %1 characters</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>the line &quot;%1&quot; was expected</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>the name of size %1 is required</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>the name of size %1 exceeds %2 characters</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>threshold %1 is required</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>threshold %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>threshold %1 (%2) is below threshold %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>the &quot;end&quot; line declares %1 programs, the file holds %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>nothing may follow the &quot;end&quot; line</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>The file is not text (line %1): it is not a program file.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>not a program file (the first line must be &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>file version %1, this Orv reads up to %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>The file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>the code &quot;%1&quot; is not two digits from 01 to %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>the file holds no program</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>Program %1 would be refused when the file is read:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 is not a regular file: it is not replaced.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>the number of programs &quot;%1&quot; on the &quot;end&quot; line is not a number</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 is not an ordinary file: it is not read.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Added:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Replaced:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (now: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Orv programs (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>No program to export.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>Program %1 cannot be read from the archive: no file written.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Export programs</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programs not exported: the previous file stays as it was.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Import programs</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>No program imported.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Import these programs?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Import these programs? The programs replaced are lost.

%1</translation>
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
