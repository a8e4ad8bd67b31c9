<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>ArchiveMaintenance</name>
    <message>
        <source>Cancellazione non possibile, Bolla precedente in corso.</source>
        <translation>Suppression impossible : le bon de livraison précédent est en cours.</translation>
    </message>
    <message>
        <source>Cancellare archivio Bolle? non sarà possibile recuperarlo.</source>
        <translation>Supprimer l&apos;archive des bons de livraison ? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>Archivio Bolle cancellato!</source>
        <translation>Archive des bons de livraison supprimée !</translation>
    </message>
</context>
<context>
    <name>NoteActions</name>
    <message>
        <source>Caricamento Programma </source>
        <translation>Chargement du programme </translation>
    </message>
    <message>
        <source>Programma dell archivio INESISTENTE, selezionarne uno dalla lista.</source>
        <translation>Programme INEXISTANT dans l&apos;archive, sélectionnez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Numero Programmi</source>
        <translation>Nombre de programmes</translation>
    </message>
    <message>
        <source>Nuova Bolla N:</source>
        <translation>Nouveau bon de livraison n°</translation>
    </message>
    <message>
        <source>La bolla è stata salvata con il numero %1.</source>
        <translation>Le bon de livraison a été enregistré sous le numéro %1.</translation>
    </message>
    <message>
        <source>La bolla N. %1 non è nell&apos;archivio.</source>
        <translation>Le bon de livraison n° %1 n&apos;est pas dans l&apos;archive.</translation>
    </message>
    <message>
        <source>Modifica Bolla N:</source>
        <translation>Modifier le bon de livraison n°</translation>
    </message>
    <message>
        <source>Archivio Programmi Vuoto, Rilavorazione impossibile.</source>
        <translation>L&apos;archive des programmes est vide, retraitement impossible.</translation>
    </message>
    <message>
        <source>Cancellare la bolla N. %1 (bolla %2, produttore %3)?</source>
        <translation>Supprimer le bon de livraison n° %1 (bon %2, producteur %3) ?</translation>
    </message>
</context>
<context>
    <name>NoteCheck</name>
    <message>
        <source>%1: &quot;%2&quot; non è un numero intero; la bolla non è stata salvata.</source>
        <translation>%1 : « %2 » n&apos;est pas un nombre entier ; le bon de livraison n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>Totale Qualita 5</source>
        <translation>Total qualité 5</translation>
    </message>
    <message>
        <source>Totale Qualita %1 calibro %2</source>
        <translation>Total qualité %1 calibre %2</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Total du lot</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; non è compreso tra 0 e %3; la bolla non è stata salvata.</source>
        <translation>%1 : « %2 » n&apos;est pas compris entre 0 et %3 ; le bon de livraison n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>NoteStore</name>
    <message>
        <source>&lt;nuovo produttore&gt;</source>
        <translation>&lt;nouveau producteur&gt;</translation>
    </message>
</context>
<context>
    <name>ProducerActions</name>
    <message>
        <source>Cancellare il produttore %1 (%2)?</source>
        <translation>Supprimer le producteur %1 (%2) ?</translation>
    </message>
    <message>
        <source>Codice produttore &quot;%1&quot;: deve essere un numero intero da 1 a %2.</source>
        <translation>Code producteur « %1 » : il doit être un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <source>Il produttore %1 (%2) esiste già: vuoi sostituirlo con questo?</source>
        <translation>Le producteur %1 (%2) existe déjà : le remplacer par celui-ci ?</translation>
    </message>
</context>
<context>
    <name>TListaBolla</name>
    <message>
        <source>Lista Bolle</source>
        <translation>Liste des bons de livraison</translation>
    </message>
    <message>
        <source>Selezionare la Bolla</source>
        <translation>Sélectionnez le bon de livraison</translation>
    </message>
    <message>
        <source>Numero  Bolle</source>
        <translation>Nombre de bons</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Scarto</source>
        <translation>Écart</translation>
    </message>
</context>
<context>
    <name>TListaProduttori</name>
    <message>
        <source>Lista Produttori</source>
        <translation>Liste des producteurs</translation>
    </message>
    <message>
        <source>Selezionare il produttore</source>
        <translation>Sélectionnez le producteur</translation>
    </message>
    <message>
        <source>Numero  Produttori</source>
        <translation>Nombre de producteurs</translation>
    </message>
</context>
<context>
    <name>TModDati</name>
    <message>
        <source>Dati Bolla</source>
        <translation>Données du bon de livraison</translation>
    </message>
    <message>
        <source>Bolla ritiro N:</source>
        <translation>Bon de livraison n° :</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Descrizione :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Totale Partita kg:</source>
        <translation>Total du lot kg :</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>TNewBolla</name>
    <message>
        <source>Programma</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Bon de livraison</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Codice a Barre</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Tot Partita</source>
        <translation>Total du lot</translation>
    </message>
    <message>
        <source>Ricalcolo</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Ripartizione Calibri</source>
        <translation>Répartition par calibre</translation>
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
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percentuale</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Nuova Bolla</source>
        <translation>Nouveau bon de livraison</translation>
    </message>
    <message>
        <source>Numero :</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Data Bolla</source>
        <translation>Date du bon</translation>
    </message>
    <message>
        <source>Codice :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Cambia</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Partita</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Qualita %1</source>
        <translation>Qualité %1</translation>
    </message>
    <message>
        <source>TOTALE</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>TProduttori</name>
    <message>
        <source>Dato Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>codice produttore</source>
        <translation>code producteur</translation>
    </message>
    <message>
        <source>descrizione produttore</source>
        <translation>nom du producteur</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Enregistrer</translation>
    </message>
</context>
</TS>
