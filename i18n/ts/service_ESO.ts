<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="it_IT">
<context>
    <name>CalibrationAnimation</name>
    <message>
        <source>campione in pesata</source>
        <translation>muestra en pesaje</translation>
    </message>
</context>
<context>
    <name>ControllerReset</name>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il reset della centralina.</source>
        <translation>Compruebe que la máquina esté vacía y pulse Sí para reiniciar el controlador.</translation>
    </message>
</context>
<context>
    <name>ServiceWindow</name>
    <message>
        <source>La centralina è spenta, accenderla per favore!</source>
        <translation>El controlador está apagado, ¡enciéndalo, por favor!</translation>
    </message>
</context>
<context>
    <name>TCalibrazione_Linee</name>
    <message>
        <source>Calibrazione Linee</source>
        <translation>Calibración de líneas</translation>
    </message>
    <message>
        <source>Procedura Automatica</source>
        <translation>Procedimiento automático</translation>
    </message>
    <message>
        <source>Inizia</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Peso Campione</source>
        <translation>Peso muestra</translation>
    </message>
    <message>
        <source>Procedura Manuale</source>
        <translation>Procedimiento manual</translation>
    </message>
    <message>
        <source>Linea</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>- N° -</source>
        <translation>- N.º -</translation>
    </message>
    <message>
        <source>- KAPPA -</source>
        <translation>- KAPPA -</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Correzione errori</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Sovrapeso</source>
        <translation>Sobrepeso</translation>
    </message>
    <message>
        <source>Sottopeso</source>
        <translation>Falta de peso</translation>
    </message>
    <message>
        <source>Salva</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire la calibrazione.</source>
        <translation>Compruebe que la máquina esté vacía y pulse Sí para realizar la calibración.</translation>
    </message>
    <message>
        <source>+5gr</source>
        <translation>+5g</translation>
    </message>
    <message>
        <source>+1gr</source>
        <translation>+1g</translation>
    </message>
    <message>
        <source>-1gr</source>
        <translation>-1g</translation>
    </message>
    <message>
        <source>-5gr</source>
        <translation>-5g</translation>
    </message>
</context>
<context>
    <name>TTestCelle</name>
    <message>
        <source>Test Celle</source>
        <translation>Prueba de células de carga</translation>
    </message>
</context>
<context>
    <name>TTestEncoder</name>
    <message>
        <source>N. Giro</source>
        <translation>N.º vuelta</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Ultimo Errore</source>
        <translation>Último error</translation>
    </message>
    <message>
        <source>Penultimo Errore</source>
        <translation>Penúltimo error</translation>
    </message>
    <message>
        <source>Terzultimo Errore</source>
        <translation>Antepenúltimo error</translation>
    </message>
    <message>
        <source>Quartultimo Errore</source>
        <translation>Cuarto error desde el final</translation>
    </message>
    <message>
        <source>Quintultimo Errore</source>
        <translation>Quinto error desde el final</translation>
    </message>
    <message>
        <source>Test Encoder</source>
        <translation>Prueba del encoder</translation>
    </message>
</context>
<context>
    <name>TTestMem</name>
    <message>
        <source>TEST NETTO MEMORIZZATO</source>
        <translation>PRUEBA NETO MEMORIZADO</translation>
    </message>
    <message>
        <source>N. TAZZA</source>
        <translation>N.º CAZOLETA</translation>
    </message>
    <message>
        <source>TARA</source>
        <translation>TARA</translation>
    </message>
    <message>
        <source>NETTO</source>
        <translation>NETO</translation>
    </message>
    <message>
        <source>Termine Memorizzato non accettato!</source>
        <translation>¡Fin de la prueba memorizada no aceptado!</translation>
    </message>
</context>
<context>
    <name>TTestOscilloscopio</name>
    <message>
        <source>Funzione Oscilloscopio</source>
        <translation>Función osciloscopio</translation>
    </message>
    <message>
        <source>Linea in esame</source>
        <translation>Línea examinada</translation>
    </message>
    <message>
        <source>Soglia lnnesco</source>
        <translation>Umbral de disparo</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Cazoleta</translation>
    </message>
    <message>
        <source>minimo</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>massimo</source>
        <translation>máximo</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Regolazione Fase</source>
        <translation>Ajuste de fase</translation>
    </message>
    <message>
        <source>Aggiorna</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Fase Zero</source>
        <translation>Fase cero</translation>
    </message>
    <message>
        <source>Salva su File</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Finestra di lettura</source>
        <translation>Ventana de lectura</translation>
    </message>
    <message>
        <source>Fuori finestra</source>
        <translation>Fuera de ventana</translation>
    </message>
    <message>
        <source>Attenzione! nel quadro che segue è possibile alterare il funzionamento della macchina, si vuole proseguire?</source>
        <translation>¡Atención! En la ventana siguiente se puede alterar el funcionamiento de la máquina. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Cattura</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>cattura</source>
        <translation>capturar</translation>
    </message>
    <message>
        <source>Ferma</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Fine funzione oscilloscopio... non eseguita!</source>
        <translation>Fin de la función osciloscopio... ¡no ejecutado!</translation>
    </message>
    <message>
        <source>Punto di campionamento</source>
        <translation>Punto de muestreo</translation>
    </message>
    <message>
        <source>Segnale (conteggi grezzi)</source>
        <translation>Señal (cuentas brutas)</translation>
    </message>
</context>
<context>
    <name>TTestTazzeVuote</name>
    <message>
        <source>Test Tazze Vuote</source>
        <translation>Prueba de cazoletas vacías</translation>
    </message>
    <message>
        <source>Numero Tazza</source>
        <translation>Número cazoleta</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Inizio</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Limite +/-</source>
        <translation>Límite +/-</translation>
    </message>
    <message>
        <source>gr</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Questa fuzione serve a localizzare Tazze / Carrelli difettosi.</source>
        <translation>Esta función sirve para localizar cazoletas / carros defectuosos.</translation>
    </message>
    <message>
        <source>Le tazze che a vuoto si discostano oltre il limite impostato sia in </source>
        <translation>Las cazoletas que en vacío se desvían más allá del límite fijado, tanto en </translation>
    </message>
    <message>
        <source>positivo che in negativo saranno attivate sull&apos;uscita 1</source>
        <translation>positivo como en negativo, se activarán en la salida 1</translation>
    </message>
    <message>
        <source>Verificare che la macchina sia vuota, premere Sì per eseguire il controllo delle tazze vuote.</source>
        <translation>Compruebe que la máquina esté vacía y pulse Sí para realizar la prueba de cazoletas vacías.</translation>
    </message>
</context>
<context>
    <name>TTrasfView</name>
    <message>
        <source>Trasferimento in corso</source>
        <translation>Transferencia en curso</translation>
    </message>
    <message>
        <source>%v di %m tazze</source>
        <translation>%v de %m cazoletas</translation>
    </message>
    <message>
        <source>Annulla</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TraceFile</name>
    <message>
        <source>Impossibile scrivere %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>Ttabtara</name>
    <message>
        <source>TABELLA TARA</source>
        <translation>TABLA DE TARAS</translation>
    </message>
    <message>
        <source>Rinfresca</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>La catena ha %1 tazze: la tabella della centralina ne contiene %2, le tazze oltre la %2 non sono mostrate.</source>
        <translation>La cadena tiene %1 cazoletas: la tabla del controlador contiene %2, las cazoletas después de la %2 no se muestran.</translation>
    </message>
    <message>
        <source>Tazza</source>
        <translation>Cazoleta</translation>
    </message>
</context>
</TS>
