<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Selezionare un file nella Directory dove salvare i dati</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>apriil file di configurazione</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Configurazione (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (file non sovrascritto)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Impostazioni non salvate: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>non abilitata</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Dischetto sul floppy non presente o non leggibile!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>La cartella &quot;%1&quot; non esiste: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>nessun file scritto.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Salvataggio effettuato!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>nessuna impostazione ripristinata.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Ripristino effettuato!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Salvataggio non eseguito: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; non è un numero intero valido</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>contiene un a capo e non si potrebbe salvare di nuovo</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Qualità1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Qualità2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Qualità3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Qualità4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Qualità5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>variabile</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 Passi</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 Passi</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Linea %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Us. %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Macchina</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Seriale Centralina</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Seriale S. Barcode</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Seriale S. Scarti</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Numero linee</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Numero Uscite</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Numero Tazze/L.</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Tipo attiv. Magn.</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Fase Zero Encoder</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>verso rotazione encoder</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Lettura I/F</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-peso</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Qualita linee</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tara e fine campione</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Tipo Tara</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Rit. Tara</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Dist. FC</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Durata FC</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>ritardo FC</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Distanza Uscite</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Durata Att.</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Distanza Uscite Us. %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Apertura Magneti</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Lettura I Linea %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Lettura F Linea %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-peso Linea %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Impostazioni non salvate, valori non ammessi:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Accesso web</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Genera chiave</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Porta web</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Indirizzo web</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>Certificato HTTPS (file PEM)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>Chiave HTTPS (file PEM)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARA/LINEA</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARA/TAZZA</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARA INC.(%1gr)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Password Accesso Servizio</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Entra</translation>
    </message>
</context>
</TS>
