<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>BackupFileDialogs</name>
    <message>
        <source>Selezionare un file nella Directory dove salvare i dati</source>
        <translation>Sélectionnez un fichier dans le dossier où enregistrer les données</translation>
    </message>
    <message>
        <source>apriil file di configurazione</source>
        <translation>Ouvrir le fichier de configuration</translation>
    </message>
    <message>
        <source>Configurazione (*.ini)</source>
        <translation>Configuration (*.ini)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileSettingsStore</name>
    <message>
        <source> (file non sovrascritto)</source>
        <translation> (fichier non écrasé)</translation>
    </message>
    <message>
        <source>Impostazioni non salvate: %1</source>
        <translation>Réglages non enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>Kq5Record</name>
    <message>
        <source>Impossibile aprire &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>PrinterFont</name>
    <message>
        <source>Impostazione &quot;prn_font_size&quot;: &quot;%1&quot; non è un numero intero valido</source>
        <translation>Paramètre &quot;prn_font_size&quot; : &quot;%1&quot; n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>SaveSettings</name>
    <message>
        <source>Impostazioni non salvate: la lettura era incompleta e le impostazioni memorizzate verrebbero perse. Correggere prima:
%1</source>
        <translation>Réglages non enregistrés : la lecture était incomplète et les réglages mémorisés seraient perdus. Corrigez d&apos;abord :
%1</translation>
    </message>
    <message>
        <source>Password di servizio accettata, ma resta in chiaro nelle impostazioni: non si è potuta sostituire con la sua impronta.
%1</source>
        <translation>Mot de passe de service accepté, mais il reste en clair dans les paramètres : il n&apos;a pas pu être remplacé par son empreinte.
%1</translation>
    </message>
</context>
<context>
    <name>SerialPortChoice</name>
    <message>
        <source>non abilitata</source>
        <translation>désactivé</translation>
    </message>
</context>
<context>
    <name>ServicePassword</name>
    <message>
        <source>La password di servizio memorizzata è danneggiata: nessuna password apre l&apos;installazione. Scriverla di nuovo in chiaro come &quot;%1&quot; nelle impostazioni.</source>
        <translation>Le mot de passe de service enregistré est endommagé : aucun mot de passe n&apos;ouvre l&apos;installation. Écrivez-le de nouveau en clair comme &quot;%1&quot; dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>SettingsBackup</name>
    <message>
        <source>Dischetto sul floppy non presente o non leggibile!</source>
        <translation>Support absent ou illisible !</translation>
    </message>
    <message>
        <source>La cartella &quot;%1&quot; non esiste: %2</source>
        <translation>Le dossier &quot;%1&quot; n&apos;existe pas : %2</translation>
    </message>
    <message>
        <source>nessun file scritto.</source>
        <translation>aucun fichier écrit.</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito, nessun file scritto: l&apos;impostazione &quot;%1&quot; contiene un a capo (o &quot;)=&quot; nel nome) e non si potrebbe ripristinare.</source>
        <translation>Sauvegarde non effectuée, aucun fichier écrit : le paramètre &quot;%1&quot; contient un saut de ligne (ou &quot;)=&quot; dans son nom) et ne pourrait pas être restauré.</translation>
    </message>
    <message>
        <source>Salvataggio effettuato!</source>
        <translation>Sauvegarde effectuée !</translation>
    </message>
    <message>
        <source>nessuna impostazione ripristinata.</source>
        <translation>aucun paramètre restauré.</translation>
    </message>
    <message>
        <source>Ripristino effettuato!</source>
        <translation>Restauration effectuée !</translation>
    </message>
    <message>
        <source>Salvataggio non eseguito: %1</source>
        <translation>Sauvegarde non effectuée : %1</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot;, riga %2: %3
%4</source>
        <translation>Restauration non effectuée, aucun paramètre modifié.
&quot;%1&quot;, ligne %2 : %3
%4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero valido</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>contiene un a capo e non si potrebbe salvare di nuovo</source>
        <translation>contient un saut de ligne et ne pourrait pas être sauvegardé à nouveau</translation>
    </message>
    <message>
        <source>Ripristino non eseguito, nessuna impostazione cambiata.
&quot;%1&quot; è più grande di %2 byte: non è un salvataggio delle impostazioni.</source>
        <translation>Restauration non effectuée, aucun paramètre modifié.
&quot;%1&quot; dépasse %2 octets : ce n&apos;est pas une sauvegarde des paramètres.</translation>
    </message>
</context>
<context>
    <name>TInstallazione</name>
    <message>
        <source>Qualità1</source>
        <translation>Qualité1</translation>
    </message>
    <message>
        <source>Qualità2</source>
        <translation>Qualité2</translation>
    </message>
    <message>
        <source>Qualità3</source>
        <translation>Qualité3</translation>
    </message>
    <message>
        <source>Qualità4</source>
        <translation>Qualité4</translation>
    </message>
    <message>
        <source>Qualità5</source>
        <translation>Qualité5</translation>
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
        <translation>60% /3 pas</translation>
    </message>
    <message>
        <source>100% /3 Passi</source>
        <translation>100% /3 pas</translation>
    </message>
    <message>
        <source>Installazione</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Linea %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Us. %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>Macchina</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Seriale Centralina</source>
        <translation>Port série contrôleur</translation>
    </message>
    <message>
        <source>Seriale S. Barcode</source>
        <translation>Port série lecteur code-barres</translation>
    </message>
    <message>
        <source>Seriale S. Scarti</source>
        <translation>Port série poste d&apos;écart</translation>
    </message>
    <message>
        <source>Numero linee</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Numero Uscite</source>
        <translation>Nombre de sorties</translation>
    </message>
    <message>
        <source>Numero Tazze/L.</source>
        <translation>Godets par ligne</translation>
    </message>
    <message>
        <source>Tipo attiv. Magn.</source>
        <translation>Activation aimants</translation>
    </message>
    <message>
        <source>Fase Zero Encoder</source>
        <translation>Phase zéro codeur</translation>
    </message>
    <message>
        <source>verso rotazione encoder</source>
        <translation>Sens de rotation codeur</translation>
    </message>
    <message>
        <source>Linee</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Lettura I/F</source>
        <translation>Lecture début/fin</translation>
    </message>
    <message>
        <source>K-peso</source>
        <translation>K-poids</translation>
    </message>
    <message>
        <source>Qualita linee</source>
        <translation>Qualité lignes</translation>
    </message>
    <message>
        <source>Tara e fine campione</source>
        <translation>Tare et fin d&apos;échantillon</translation>
    </message>
    <message>
        <source>Tipo Tara</source>
        <translation>Type de tare</translation>
    </message>
    <message>
        <source>Rit. Tara</source>
        <translation>Retard tare</translation>
    </message>
    <message>
        <source>Dist. FC</source>
        <translation>Dist. fin échantillon</translation>
    </message>
    <message>
        <source>Durata FC</source>
        <translation>Durée fin échantillon</translation>
    </message>
    <message>
        <source>ritardo FC</source>
        <translation>Retard fin échantillon</translation>
    </message>
    <message>
        <source>Distanza Uscite</source>
        <translation>Distance sorties</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un valore intero valido</source>
        <translation>&quot;%1&quot; : &quot;%2&quot; n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; fuori dai limiti (da %3 a %4)</source>
        <translation>&quot;%1&quot; : &quot;%2&quot; hors limites (de %3 à %4)</translation>
    </message>
    <message>
        <source>Durata Att.</source>
        <translation>Durée activation</translation>
    </message>
    <message>
        <source>Distanza Uscite Us. %1</source>
        <translation>Distance sortie %1</translation>
    </message>
    <message>
        <source>Apertura Magneti</source>
        <translation>Ouverture aimants</translation>
    </message>
    <message>
        <source>Lettura I Linea %1</source>
        <translation>Lecture début ligne %1</translation>
    </message>
    <message>
        <source>Lettura F Linea %1</source>
        <translation>Lecture fin ligne %1</translation>
    </message>
    <message>
        <source>K-peso Linea %1</source>
        <translation>K-poids ligne %1</translation>
    </message>
    <message>
        <source>Impostazioni non salvate, valori non ammessi:</source>
        <translation>Réglages non enregistrés, valeurs non admises :</translation>
    </message>
    <message>
        <source>Accesso web</source>
        <translation>Accès web</translation>
    </message>
    <message>
        <source>Genera chiave</source>
        <translation>Générer la clé</translation>
    </message>
    <message>
        <source>Porta web</source>
        <translation>Port web</translation>
    </message>
    <message>
        <source>Indirizzo web</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>Nuova chiave di accesso web:

%1

La chiave è mostrata solo ora: copiarla e conservarla. Vale dopo &quot;Salva&quot;.</source>
        <translation>Nouvelle clé d&apos;accès web :

%1

La clé n&apos;est affichée que maintenant : copiez-la et conservez-la. Elle est valable après &quot;Enregistrer&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: &quot;%2&quot; non è un indirizzo IP valido</source>
        <translation>&quot;%1&quot; : &quot;%2&quot; n&apos;est pas une adresse IP valide</translation>
    </message>
    <message>
        <source>Certificato HTTPS (file PEM)</source>
        <translation>Certificat HTTPS (fichier PEM)</translation>
    </message>
    <message>
        <source>Chiave HTTPS (file PEM)</source>
        <translation>Clé HTTPS (fichier PEM)</translation>
    </message>
    <message>
        <source>HTTPS vuole sia il certificato sia la chiave, o nessuno dei due</source>
        <translation>HTTPS demande à la fois le certificat et la clé, ou aucun des deux</translation>
    </message>
</context>
<context>
    <name>TareMode</name>
    <message>
        <source>TARA/LINEA</source>
        <translation>TARE/LIGNE</translation>
    </message>
    <message>
        <source>TARA/TAZZA</source>
        <translation>TARE/GODET</translation>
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
        <translation>Mot de passe d&apos;accès au service</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Entra</source>
        <translation>Entrer</translation>
    </message>
</context>
</TS>
