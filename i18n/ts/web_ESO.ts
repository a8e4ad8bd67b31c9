<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>WebPages</name>
    <message>
        <source>Vista ufficio</source>
        <translation>Vista de oficina</translation>
    </message>
    <message>
        <source>In diretta</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Bolle</source>
        <translation>Albaranes</translation>
    </message>
    <message>
        <source>Produttori</source>
        <translation>Productores</translation>
    </message>
    <message>
        <source>Stato macchina</source>
        <translation>Estado de la máquina</translation>
    </message>
    <message>
        <source>Programma</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Coppette al secondo</source>
        <translation>Cazoletas por segundo</translation>
    </message>
    <message>
        <source>Blocco alimentazione</source>
        <translation>Bloqueo de alimentación</translation>
    </message>
    <message>
        <source>Allarme qualità</source>
        <translation>Alarma de calidad</translation>
    </message>
    <message>
        <source>Sì</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Totali del lotto</source>
        <translation>Totales del lote</translation>
    </message>
    <message>
        <source>Totale generale</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Qualità</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Scarti</source>
        <translation>Descartes</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Frutti</source>
        <translation>Frutos</translation>
    </message>
    <message>
        <source>Quota %</source>
        <translation>Cuota %</translation>
    </message>
    <message>
        <source>Aggiornato alle</source>
        <translation>Actualizado a las</translation>
    </message>
    <message>
        <source>Collegamento in corso…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Collegamento perso: nuovo tentativo tra poco</source>
        <translation>Conexión perdida: nuevo intento en breve</translation>
    </message>
    <message>
        <source>Nessuna lettura finora</source>
        <translation>Ninguna lectura todavía</translation>
    </message>
</context>
</TS>
