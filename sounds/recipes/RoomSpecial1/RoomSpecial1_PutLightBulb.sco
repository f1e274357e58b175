i "squeak" 0   .12 -22 1900 2300 ; two turns in the socket
i "squeak" .2  .12 -22 2000 2500
i "glass"  .38 .2  -14 2800      ; it seats
i "hum"    .42 .5  -23 120       ; and lights
