<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="it_IT">
<context>
    <name>HelpCommand</name>
    <message>
        <source>Manuale non trovato: %1</source>
        <translation>Manual não encontrado: %1</translation>
    </message>
    <message>
        <source>Nessun programma per aprire il manuale %1</source>
        <translation>Nenhum programa para abrir o manual %1</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>Impostazioni di stampa non salvate: %1</source>
        <translation>Definições de impressão não guardadas: %1</translation>
    </message>
    <message>
        <source>Il modulo di lingua %1 è danneggiato e non è stato caricato.</source>
        <translation>O módulo de idioma %1 está danificado e não foi carregado.</translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>&amp;Sì</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Informazioni Programma</source>
        <translation>Informações do programa</translation>
    </message>
    <message>
        <source>Nome Prodotto : </source>
        <translation>Nome do produto : </translation>
    </message>
    <message>
        <source>Versione : </source>
        <translation>Versão : </translation>
    </message>
    <message>
        <source>Copyright © Quarvel - Tutti i diritti riservati</source>
        <translation>Copyright © Quarvel - Todos os direitos reservados</translation>
    </message>
    <message>
        <source>Programma Gestione Calibratrice</source>
        <translation>Programa de gestão da calibradora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
