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
        <translation>Blocage de l&apos;alimentation</translation>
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
        <translation>Rebuts</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Frutti</source>
        <translation>Fruits</translation>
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
</context>
</TS>
