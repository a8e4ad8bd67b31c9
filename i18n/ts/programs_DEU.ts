<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Programm bearbeiten Nr. </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Programm löschen </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>Das ist das laufende Programm; es kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Programm %1 ist nicht im Programmarchiv.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>Der Programmcode muss eine Zahl von 01 bis %1 sein.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Programm %1 ist bereits vorhanden: durch dieses ersetzen?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Die Steuerung ist ausgeschaltet, bitte einschalten!</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Programm laden </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Programm %1 ist nicht im Programmarchiv: es wird nicht geladen.</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Kein Programm aus %1 importiert.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programme aus %1 importiert.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>es ist nicht im Programmarchiv</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>Programm %1 wird nicht gewählt: %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Programm beim nächsten Start: %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>ist kein zweistelliger Code von 01 bis %1</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Programm %1 wird nicht gesendet: eine Programmnummer reicht von 1 bis %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Programm %1 wird nicht gesendet: Schwelle %2 von Qualität %3 ist „%4“, keine Zahl von 0 bis %5.</translation>
    </message>
</context>
<context>
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Programme exportieren</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>In die Datei zu schreibende Programme:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>Die Datei ist größer als %1 Byte: keine Programmdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; ist keine ganze Zahl von Gramm</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g überschreitet das Maximum von %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g ist kein Vielfaches des Schritts von %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>eine Zeile &quot;program&quot; oder &quot;end&quot; wurde erwartet</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>auf ein &quot;\&quot; folgt ein anderes Zeichen als &quot;;&quot; und &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>die Datei endet vor der Zeile &quot;end&quot;: sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Zeile %1 der Datei: &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>die Zeile hat %1 Felder statt %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>der Code %1 steht schon in Zeile %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>die Beschreibung ist erforderlich</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>die Beschreibung ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>die Zeile &quot;%1&quot; wurde erwartet</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>der Name von Kaliber %1 ist erforderlich</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>der Name von Kaliber %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>die Schwelle %1 ist erforderlich</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>Schwelle %1: %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>die Schwelle %1 (%2) liegt unter der Schwelle %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>die Zeile &quot;end&quot; nennt %1 Programme, die Datei enthält %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>nach der Zeile &quot;end&quot; darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>Die Datei ist kein Text (Zeile %1): keine Programmdatei.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>keine Programmdatei (die erste Zeile muss &quot;%1 %2&quot; lauten)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>Dateiversion %1, dieses Orv liest bis Version %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>Die Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>der Code &quot;%1&quot; ist nicht zweistellig von 01 bis %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>die Datei enthält kein Programm</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>Programm %1 würde beim Lesen der Datei abgelehnt:
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 ist keine normale Datei: sie wird nicht ersetzt.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>die Anzahl der Programme &quot;%1&quot; in der Zeile &quot;end&quot; ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 ist keine gewöhnliche Datei: sie wird nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Hinzugefügt:</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Ersetzt:</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (jetzt: %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Orv-Programme (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Kein Programm zu exportieren.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>Programm %1 lässt sich nicht aus dem Archiv lesen: keine Datei geschrieben.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Programme exportieren</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programme nicht exportiert: die bisherige Datei bleibt unverändert.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Programme importieren</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Kein Programm importiert.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Diese Programme importieren?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Diese Programme importieren? Die ersetzten Programme gehen verloren.

%1</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Programmliste</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Anzahl Programme</translation>
    </message>
</context>
<context>
    <name>TNewProgram</name>
    <message>
        <source>massimo</source>
        <translation>maximales</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>minimales</translation>
    </message>
    <message>
        <source>Il peso massimo è minore del peso minimo</source>
        <translation>Das Höchstgewicht liegt unter dem Mindestgewicht</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Neues Programm</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Pesi Qualita %1</source>
        <translation>Gewichte Qualität %1</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Gewichte Qualität %1, Kaliber %2, %3 Gewicht</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1: „%2“ ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1: „%2“ liegt nicht zwischen 0 und %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1: „%2“ ist kein Vielfaches von %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Exportordner AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Programmparameter</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archivierung</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Lieferschein drucken</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>An Druckserver senden</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>In Gramm drucken</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Automatisches Partieende</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Automatische Aktualisierung der Summen</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Lieferschein-Kopien</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>PDF-Ordner der Lieferscheine</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Exportordner AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Warnung bei erreichtem Prozentgrenzwert</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Grenzwert % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
</context>
</TS>
