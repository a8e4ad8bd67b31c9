<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Vue bureau</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Bons de livraison</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Producteurs</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Godets par seconde</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Alimentation bloquée</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Alarme qualité</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Totaux du lot</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Part %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Mis à jour à</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Connexion perdue : nouvel essai sous peu</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Aucune lecture pour l&apos;instant</translation>
    </message>
    <message>
        <source>Dal</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Tous les producteurs</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Exporter la période</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Bon de livraison n°</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Total du lot kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Aucun bon de livraison dans la période</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Retour à la liste</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Télécharger le PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Bon de livraison</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Lecture échouée</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Bons de livraison de la période</translation>
    </message>
</context>
</TS>
