<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Select a file in the folder where the data are to be saved</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Open the configuration file</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Configuration (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (file not overwritten)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Settings not saved: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Setting &quot;prn_font_size&quot;: &quot;%1&quot; is not a valid whole number</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Settings not saved: they were read incompletely and the stored settings would be lost. First correct:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Service password accepted, but it stays in clear in the settings: it could not be replaced by its hash.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>disabled</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>The stored service password is damaged: no password opens the installation. Write it again in clear as &quot;%1&quot; in the settings.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Medium not present or not readable!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>The folder &quot;%1&quot; does not exist: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>no file written.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Backup not made, no file written: the setting &quot;%1&quot; holds a line break (or &quot;)=&quot; in its name) and could not be restored.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Backup done!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>no setting restored.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Restore done!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Backup not done: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Restore not done, no setting changed.
&quot;%1&quot;, line %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; is not a valid whole number</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>contains a line break and could not be saved again</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Restore not done, no setting changed.
&quot;%1&quot; is larger than %2 bytes: it is not a settings backup.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Quality1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Quality2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Quality3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Quality4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Quality5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 steps</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 steps</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Outlet %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Controller serial port</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Barcode reader serial port</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Reject station serial port</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Number of lines</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Number of outlets</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Cups per line</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Magnet drive</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Encoder zero phase</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Encoder direction of rotation</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Reading start/end</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-weight</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Line quality</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tare and end of sample</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Tare mode</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Tare delay</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>End of sample distance</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>End of sample duration</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>End of sample delay</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Outlet distances</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>right</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>left</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; is not a valid whole number</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; out of range (%3 to %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Activation time</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Outlet %1 distance</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Magnet opening</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Reading start line %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Reading end line %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-weight line %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Settings not saved, values not allowed:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Web access</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Generate key</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Web port</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>New web access key:

%1

The key is shown only now: copy it and keep it. It is valid after &quot;Save&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; is not a valid IP address</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>HTTPS certificate (PEM file)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>HTTPS key (PEM file)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>HTTPS needs both the certificate and the key, or neither</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARE/LINE</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARE/CUP</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARE INC.(%1g)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Service access password</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Enter</translation>
    </message>
</context>
</TS>
