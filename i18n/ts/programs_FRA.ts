<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>ProgramActions</name>
    <message>
        <source>Modifica programma N. </source>
        <translation>Modifier le programme n° </translation>
    </message>
    <message>
        <source> Cancella Programma </source>
        <translation> Supprimer le programme </translation>
    </message>
    <message>
        <source>Il programma è quello corrente; non è possibile cancellarlo!</source>
        <translation>C&apos;est le programme en cours ; impossible de le supprimer !</translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi.</source>
        <translation>Le programme %1 n&apos;est pas dans l&apos;archive des programmes.</translation>
    </message>
    <message>
        <source>Il codice del programma deve essere un numero da 01 a %1.</source>
        <translation>Le code du programme doit être un nombre de 01 à %1.</translation>
    </message>
    <message>
        <source>Il programma %1 esiste già: vuoi sostituirlo con questo?</source>
        <translation>Le programme %1 existe déjà : le remplacer par celui-ci ?</translation>
    </message>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>Le contrôleur est éteint, veuillez l&apos;allumer !</translation>
    </message>
    <message>
        <source> Caricamento Programma </source>
        <translation> Chargement du programme </translation>
    </message>
    <message>
        <source>Il programma %1 non è nell&apos;archivio programmi: non viene caricato.</source>
        <translation>Le programme %1 n&apos;est pas dans l&apos;archive des programmes : il n&apos;est pas chargé.</translation>
    </message>
</context>
<context>
    <name>ProgramCommands</name>
    <message>
        <source>Nessun programma importato da %1.</source>
        <translation>Aucun programme importé de %1.</translation>
    </message>
    <message>
        <source>Programmi importati da %1.</source>
        <translation>Programmes importés de %1.</translation>
    </message>
    <message>
        <source>non è nell&apos;archivio programmi</source>
        <translation>il n&apos;est pas dans l&apos;archive des programmes</translation>
    </message>
    <message>
        <source>Il programma %1 non viene scelto: %2</source>
        <translation>Le programme %1 n&apos;est pas choisi : %2</translation>
    </message>
    <message>
        <source>Programma in uso alla prossima partenza: %1</source>
        <translation>Programme utilisé au prochain démarrage : %1</translation>
    </message>
    <message>
        <source>non è un codice di due cifre da 01 a %1</source>
        <translation>n&apos;est pas un code à deux chiffres de 01 à %1</translation>
    </message>
</context>
<context>
    <name>ProgramEncoding</name>
    <message>
        <source>Il programma %1 non viene inviato: il numero di un programma va da 1 a %2.</source>
        <translation>Le programme %1 n&apos;est pas envoyé : le numéro d&apos;un programme va de 1 à %2.</translation>
    </message>
    <message>
        <source>Il programma %1 non viene inviato: la soglia %2 di Qualita %3 vale &quot;%4&quot;, non un numero da 0 a %5.</source>
        <translation>Le programme %1 n&apos;est pas envoyé : le seuil %2 de la Qualité %3 vaut « %4 », pas un nombre de 0 à %5.</translation>
    </message>
</context>
<context>
    <name>ProgramExportDialog</name>
    <message>
        <source>Esporta programmi</source>
        <translation>Exporter des programmes</translation>
    </message>
    <message>
        <source>Programmi da scrivere nel file:</source>
        <translation>Programmes à écrire dans le fichier :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProgramFile</name>
    <message>
        <source>Il file supera %1 byte: non è un file di programmi.</source>
        <translation>Le fichier dépasse %1 octets : ce n&apos;est pas un fichier de programmes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; non è un numero intero di grammi</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre entier de grammes</translation>
    </message>
    <message>
        <source>%1 g supera il massimo di %2 g</source>
        <translation>%1 g dépasse le maximum de %2 g</translation>
    </message>
    <message>
        <source>%1 g non è un multiplo del passo di %2 g</source>
        <translation>%1 g n&apos;est pas un multiple du pas de %2 g</translation>
    </message>
    <message>
        <source>attesa una riga &quot;program&quot; o &quot;end&quot;</source>
        <translation>une ligne &quot;program&quot; ou &quot;end&quot; était attendue</translation>
    </message>
    <message>
        <source>una &quot;\&quot; è seguita da un carattere diverso da &quot;;&quot; e &quot;\&quot;</source>
        <translation>un &quot;\&quot; est suivi d&apos;un caractère autre que &quot;;&quot; et &quot;\&quot;</translation>
    </message>
    <message>
        <source>il file finisce prima della riga &quot;end&quot;: è troncato</source>
        <translation>le fichier se termine avant la ligne &quot;end&quot; : il est tronqué</translation>
    </message>
    <message>
        <source>Riga %1 del file: &quot;%2&quot;
%3</source>
        <translation>Ligne %1 du fichier : &quot;%2&quot;
%3</translation>
    </message>
    <message>
        <source>la riga ha %1 campi invece di %2</source>
        <translation>la ligne a %1 champs au lieu de %2</translation>
    </message>
    <message>
        <source>il codice %1 compare già alla riga %2</source>
        <translation>le code %1 apparaît déjà à la ligne %2</translation>
    </message>
    <message>
        <source>la descrizione è obbligatoria</source>
        <translation>la description est obligatoire</translation>
    </message>
    <message>
        <source>la descrizione supera i %1 caratteri</source>
        <translation>la description dépasse %1 caractères</translation>
    </message>
    <message>
        <source>attesa la riga &quot;%1&quot;</source>
        <translation>la ligne &quot;%1&quot; était attendue</translation>
    </message>
    <message>
        <source>il nome del calibro %1 è obbligatorio</source>
        <translation>le nom du calibre %1 est obligatoire</translation>
    </message>
    <message>
        <source>il nome del calibro %1 supera i %2 caratteri</source>
        <translation>le nom du calibre %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>la soglia %1 è obbligatoria</source>
        <translation>le seuil %1 est obligatoire</translation>
    </message>
    <message>
        <source>soglia %1: %2</source>
        <translation>seuil %1 : %2</translation>
    </message>
    <message>
        <source>la soglia %1 (%2) è più bassa della soglia %3 (%4)</source>
        <translation>le seuil %1 (%2) est plus bas que le seuil %3 (%4)</translation>
    </message>
    <message>
        <source>la riga &quot;end&quot; dichiara %1 programmi, il file ne contiene %2</source>
        <translation>la ligne &quot;end&quot; déclare %1 programmes, le fichier en contient %2</translation>
    </message>
    <message>
        <source>dopo la riga &quot;end&quot; non può esserci altro</source>
        <translation>rien ne peut suivre la ligne &quot;end&quot;</translation>
    </message>
    <message>
        <source>Il file non è di testo (riga %1): non è un file di programmi.</source>
        <translation>Le fichier n&apos;est pas du texte (ligne %1) : ce n&apos;est pas un fichier de programmes.</translation>
    </message>
    <message>
        <source>non è un file di programmi (la prima riga deve essere &quot;%1 %2&quot;)</source>
        <translation>ce n&apos;est pas un fichier de programmes (la première ligne doit être &quot;%1 %2&quot;)</translation>
    </message>
    <message>
        <source>versione %1 del file, questo Orv legge fino alla %2</source>
        <translation>version %1 du fichier, cet Orv lit jusqu&apos;à la %2</translation>
    </message>
    <message>
        <source>Il file %1 non si apre: %2</source>
        <translation>Le fichier %1 ne s&apos;ouvre pas : %2</translation>
    </message>
    <message>
        <source>Il file %1 non si legge: %2</source>
        <translation>Le fichier %1 ne se lit pas : %2</translation>
    </message>
    <message>
        <source>il codice &quot;%1&quot; non è di due cifre da 01 a %2</source>
        <translation>le code &quot;%1&quot; n&apos;est pas à deux chiffres de 01 à %2</translation>
    </message>
    <message>
        <source>il file non contiene alcun programma</source>
        <translation>le fichier ne contient aucun programme</translation>
    </message>
    <message>
        <source>Il programma %1 verrebbe rifiutato alla lettura del file:
%2</source>
        <translation>Le programme %1 serait refusé à la lecture du fichier :
%2</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene sostituito.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : il n&apos;est pas remplacé.</translation>
    </message>
    <message>
        <source>il numero di programmi &quot;%1&quot; della riga &quot;end&quot; non è un numero</source>
        <translation>le nombre de programmes &quot;%1&quot; de la ligne &quot;end&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 non è un file normale: non viene letto.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : il n&apos;est pas lu.</translation>
    </message>
</context>
<context>
    <name>ProgramImport</name>
    <message>
        <source>Aggiunti:</source>
        <translation>Ajoutés :</translation>
    </message>
    <message>
        <source>Sostituiti:</source>
        <translation>Remplacés :</translation>
    </message>
    <message>
        <source> (ora: %1)</source>
        <translation> (désormais : %1)</translation>
    </message>
</context>
<context>
    <name>ProgramTransfer</name>
    <message>
        <source>Programmi Orv (*.%1)</source>
        <translation>Programmes Orv (*.%1)</translation>
    </message>
    <message>
        <source>Tutti i file (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Nessun programma da esportare.</source>
        <translation>Aucun programme à exporter.</translation>
    </message>
    <message>
        <source>Il programma %1 non si legge dall&apos;archivio: nessun file scritto.
%2</source>
        <translation>Le programme %1 ne se lit pas dans l&apos;archive : aucun fichier écrit.
%2</translation>
    </message>
    <message>
        <source>Esporta programmi</source>
        <translation>Exporter des programmes</translation>
    </message>
    <message>
        <source>Programmi non esportati: il file di prima resta com&apos;era.
%1</source>
        <translation>Programmes non exportés : l&apos;ancien fichier reste tel quel.
%1</translation>
    </message>
    <message>
        <source>Importa programmi</source>
        <translation>Importer des programmes</translation>
    </message>
    <message>
        <source>Nessun programma importato.
%1</source>
        <translation>Aucun programme importé.
%1</translation>
    </message>
    <message>
        <source>Importare questi programmi?

%1</source>
        <translation>Importer ces programmes ?

%1</translation>
    </message>
    <message>
        <source>Importare questi programmi? I programmi sostituiti vanno persi.

%1</source>
        <translation>Importer ces programmes ? Les programmes remplacés sont perdus.

%1</translation>
    </message>
</context>
<context>
    <name>TListaProgrammi</name>
    <message>
        <source>Lista Programmi</source>
        <translation>Liste des programmes</translation>
    </message>
    <message>
        <source>Selezionare il programma</source>
        <translation>Sélectionnez le programme</translation>
    </message>
    <message>
        <source>Numero  Programmi</source>
        <translation>Nombre de programmes</translation>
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
        <translation>Le poids maximum est inférieur au poids minimum</translation>
    </message>
    <message>
        <source>Nuovo programma</source>
        <translation>Nouveau programme</translation>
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
        <translation>Poids qualité %1</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Pesi Qualita %1, calibro %2, peso %3</source>
        <translation>Poids qualité %1, calibre %2, poids %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero.</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3.</source>
        <translation>%1 : « %2 » n&apos;est pas compris entre 0 et %3.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è un multiplo di %3.</source>
        <translation>%1 : « %2 » n&apos;est pas un multiple de %3.</translation>
    </message>
</context>
<context>
    <name>TParProg</name>
    <message>
        <source>Directory Esportazione AS400</source>
        <translation>Dossier d&apos;export AS400</translation>
    </message>
    <message>
        <source>Parametri  Programma</source>
        <translation>Paramètres du programme</translation>
    </message>
    <message>
        <source>Flag Generali</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Archiviazione</source>
        <translation>Archivage</translation>
    </message>
    <message>
        <source>Stampa Bolla</source>
        <translation>Imprimer le bon de livraison</translation>
    </message>
    <message>
        <source>Trasmis. al remoto</source>
        <translation>Envoi au serveur d&apos;impression</translation>
    </message>
    <message>
        <source>Stampa grammature</source>
        <translation>Imprimer en grammes</translation>
    </message>
    <message>
        <source>Fine Partita Autom.</source>
        <translation>Fin de lot automatique</translation>
    </message>
    <message>
        <source>Auto Rinfresco Totali</source>
        <translation>Actualisation automatique des totaux</translation>
    </message>
    <message>
        <source>Numero Copie Bolle</source>
        <translation>Copies du bon de livraison</translation>
    </message>
    <message>
        <source>Directory PDF Bolle</source>
        <translation>Dossier PDF des bons de livraison</translation>
    </message>
    <message>
        <source>Directory esp-AS400</source>
        <translation>Dossier export AS400</translation>
    </message>
    <message>
        <source>Sfoglia..</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Avviso limite Percentuale raggiunta</source>
        <translation>Alerte de limite de pourcentage atteinte</translation>
    </message>
    <message>
        <source>Limite Perc. Q%1</source>
        <translation>Limite % Q%1</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
