<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Manual no encontrado: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>Ningún programa para abrir el manual %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Ajustes de impresión no guardados: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>El módulo de idioma %1 está dañado y no se ha cargado.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni Programma</source>
        <translation>Información del programa</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Nombre del producto : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Versión : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - Todos los derechos reservados</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Programa de gestión de la calibradora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
