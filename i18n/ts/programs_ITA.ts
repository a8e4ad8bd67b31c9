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
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Nessun programma importato da %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programmi importati da %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>non è nell&apos;archivio programmi</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>Il programma %1 non viene scelto: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Programma in uso alla prossima partenza: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>non è un codice di due cifre da 01 a %1</translation>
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
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Esporta programmi</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Programmi da scrivere nel file:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>Il file supera %1 byte: non è un file di programmi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; non è un numero intero di grammi</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g supera il massimo di %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g non è un multiplo del passo di %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>attesa una riga &quot;program&quot; o &quot;end&quot;</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>il file finisce prima della riga &quot;end&quot;: è troncato</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Riga %1 del file: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>la riga ha %1 campi invece di %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>il codice %1 compare già alla riga %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>la descrizione è obbligatoria</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>la descrizione supera i %1 caratteri</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>attesa la riga &quot;%1&quot;</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>il nome del calibro %1 è obbligatorio</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>il nome del calibro %1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>la soglia %1 è obbligatoria</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>soglia %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>la soglia %1 (%2) è più bassa della soglia %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>dopo la riga &quot;end&quot; non può esserci altro</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>Il file non è di testo (riga %1): non è un file di programmi.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>versione %1 del file, questo Orv legge fino alla %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>Il file %1 non si apre: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>Il file %1 non si legge: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>il codice &quot;%1&quot; non è di due cifre da 01 a %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>il file non contiene alcun programma</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 non è un file normale: non viene sostituito.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 non è un file normale: non viene letto.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Aggiunti:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Sostituiti:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (ora: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Programmi Orv (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Nessun programma da esportare.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Esporta programmi</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programmi non esportati: il file di prima resta com&apos;era.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Importa programmi</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Nessun programma importato.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Importare questi programmi?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Importare questi programmi? I programmi sostituiti vanno persi.

%1</translation>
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
