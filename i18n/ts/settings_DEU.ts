<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Eine Datei in dem Ordner wählen, in dem die Daten gespeichert werden sollen</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Konfigurationsdatei öffnen</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Konfiguration (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (Datei nicht überschrieben)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Einstellung &quot;prn_font_size&quot;: &quot;%1&quot; ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Einstellungen nicht gespeichert: Sie wurden unvollständig gelesen, und die gespeicherten Einstellungen gingen verloren. Zuerst korrigieren:
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Servicepasswort angenommen, es bleibt aber im Klartext in den Einstellungen: es konnte nicht durch seinen Hash ersetzt werden.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>deaktiviert</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>Das gespeicherte Servicepasswort ist beschädigt: kein Passwort öffnet die Installation. Schreiben Sie es erneut im Klartext als &quot;%1&quot; in die Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Datenträger nicht vorhanden oder nicht lesbar!</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>Der Ordner &quot;%1&quot; existiert nicht: %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Sicherung nicht ausgeführt, keine Datei geschrieben: Die Einstellung &quot;%1&quot; enthält einen Zeilenumbruch (oder &quot;)=&quot; im Namen) und ließe sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Sicherung ausgeführt!</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>keine Einstellung wiederhergestellt.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Wiederherstellung ausgeführt!</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Sicherung nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Wiederherstellung nicht ausgeführt, keine Einstellung geändert.
&quot;%1&quot;, Zeile %2: %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>enthält einen Zeilenumbruch und könnte nicht wieder gesichert werden</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Wiederherstellung nicht ausgeführt, keine Einstellung geändert.
&quot;%1&quot; ist größer als %2 Byte: keine Sicherung der Einstellungen.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Qualität1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Qualität2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Qualität3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Qualität4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Qualität5</translation>
    </message>
    <message>
        <source>variabile</source>
        <translation>variabel</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>60% /3 Passi</source>
        <translation>60% /3 Stufen</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 Stufen</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Serielle Schnittstelle Steuerung</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Serielle Schnittstelle Barcodeleser</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Serielle Schnittstelle Ausschussstation</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Anzahl Linien</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Anzahl Ausgänge</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Schalen je Linie</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Magnetansteuerung</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Encoder-Nullphase</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Drehrichtung Encoder</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Wägung Anfang/Ende</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-Gewicht</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Qualität Linien</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tara und Probenende</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Tara-Art</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Tara-Verzögerung</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Abstand Probenende</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Dauer Probenende</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>Verzögerung Probenende</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Abstand Ausgänge</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>links</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; außerhalb der Grenzen (%3 bis %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Aktivierungsdauer</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Abstand Ausgang %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Magnetöffnung</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Wägung Anfang Linie %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Wägung Ende Linie %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-Gewicht Linie %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Einstellungen nicht gespeichert, unzulässige Werte:</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Webzugang</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Schlüssel erzeugen</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Webport</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Neuer Webzugangsschlüssel:

%1

Der Schlüssel wird nur jetzt angezeigt: kopieren und aufbewahren. Er gilt nach &quot;Speichern&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot;: &quot;%2&quot; ist keine gültige IP-Adresse</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>HTTPS-Zertifikat (PEM-Datei)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>HTTPS-Schlüssel (PEM-Datei)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>HTTPS braucht sowohl das Zertifikat als auch den Schlüssel, oder keines von beiden</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARA/LINIE</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARA/SCHALE</translation>
    </message>
    <message>
        <source>TARA INC.(%1gr)</source>
        <translation>TARA INK.(%1g)</translation>
    </message>
</context>
<context>
    <name>Tpasswd</name>
    <message>
        <source>Password Accesso Servizio</source>
        <translation>Passwort Servicezugang</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Anmelden</translation>
    </message>
</context>
</TS>
