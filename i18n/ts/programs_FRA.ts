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
        <translation>L&apos;automate est éteint, veuillez l&apos;allumer !</translation>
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
