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
        <translation>Alimentación bloqueada</translation>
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
        <translation>Destrío</translation>
    </message>
    <message>
        <source>Calibro</source>
        <translation>Calibre</translation>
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
    <message>
        <source>Dal</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Al</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Produttore</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Tutti i produttori</source>
        <translation>Todos los productores</translation>
    </message>
    <message>
        <source>Esporta il periodo</source>
        <translation>Exportar el periodo</translation>
    </message>
    <message>
        <source>Numero</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Bolla N.</source>
        <translation>Albarán n.º</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Codice a barre</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Totale partita kg</source>
        <translation>Total partida kg</translation>
    </message>
    <message>
        <source>Nessuna bolla nel periodo</source>
        <translation>Ningún albarán en el periodo</translation>
    </message>
    <message>
        <source>Torna all&apos;elenco</source>
        <translation>Volver a la lista</translation>
    </message>
    <message>
        <source>Scarica il PDF</source>
        <translation>Descargar el PDF</translation>
    </message>
    <message>
        <source>Bolla</source>
        <translation>Albarán</translation>
    </message>
    <message>
        <source>Descrizione</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Grammi</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Totale</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lettura non riuscita</source>
        <translation>Lectura fallida</translation>
    </message>
    <message>
        <source>Codice</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Bolle del periodo</source>
        <translation>Albaranes del periodo</translation>
    </message>
</context>
</TS>
